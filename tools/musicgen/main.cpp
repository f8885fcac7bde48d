// musicgen: writes the game's background music as standard MIDI files.
// Usage: musicgen <folder> [name ...]      every piece as <name>.mid; the names, when given, must
// be
//                                          exactly the pieces' names (the build lists them)
//        musicgen --parts <folder>         each part of each piece alone, <name>-<part>.mid, for
//                                          checking the balance by ear
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Arrange.h"
#include "Midi.h"
#include "Score.h"

namespace {

using musicgen::Bytes;
using musicgen::Track;

bool WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(f);
}

bool NamesMatch(const std::vector<std::string>& expected) {
  std::vector<std::string> names;
  for (const musicgen::Piece& p : musicgen::Pieces()) names.push_back(p.file);
  if (expected.empty() || expected == names) return true;
  std::string list;
  for (const std::string& n : names) list += " " + n;
  std::fprintf(stderr, "musicgen: the build expects other pieces; the pieces are:%s\n",
               list.c_str());
  return false;
}

bool WritePieces(const std::filesystem::path& folder) {
  bool ok = true;
  for (const musicgen::Piece& p : musicgen::Pieces())
    ok &= WriteFile(folder / (p.file + ".mid"), musicgen::MidiFile(musicgen::Arrange(p)));
  return ok;
}

bool WriteParts(const std::filesystem::path& folder) {
  bool ok = true;
  for (const musicgen::Piece& p : musicgen::Pieces()) {
    const std::vector<Track> tracks = musicgen::Arrange(p);
    for (int part = 0; part < musicgen::kPartCount; ++part)
      ok &= WriteFile(folder / (p.file + "-" + musicgen::kPartNames[part] + ".mid"),
                      musicgen::MidiFile({tracks[0], tracks[std::size_t(part) + 1]}));
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const bool parts = argc >= 2 && std::string(argv[1]) == "--parts";
  if (argc < 2 || (parts && argc != 3)) {
    std::fprintf(stderr, "usage: musicgen <folder> [name ...] | musicgen --parts <folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[parts ? 2 : 1];
  try {
    if (!parts && !NamesMatch(std::vector<std::string>(argv + 2, argv + argc))) return 1;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (parts ? WriteParts(folder) : WritePieces(folder)) return 0;
    std::fprintf(stderr, "musicgen: could not write into %s\n", folder.string().c_str());
  } catch (const std::exception& e) {  // a mistake in the written notes
    std::fprintf(stderr, "musicgen: %s\n", e.what());
  }
  return 1;
}

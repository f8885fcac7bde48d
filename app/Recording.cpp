// The recording file: a head of "name value" lines, then one line per event or hash, each
// starting with its tick, and an end line. Binary values (the options, the save file) are hex.
//
//   vortago-recording 1
//   seed 1734512345
//   screen 1024 768
//   setting 4b657920666c616773 7b566f...      (value name, value)
//   savefile 0d0a...|-
//   midi 1
//   music 2f7573722f... 70696563653.. ...   (folder, then its files)
//   0 key 27 0
//   57 pointer 412 560
//   100 hash 9f0c12aa
//   end 1234 5e1d0f33
#include "app/Recording.h"

#include <charconv>
#include <cstdio>
#include <istream>
#include <sstream>

#include "app/SettingsNames.h"
#include "app/Unit1.h"

namespace vortago {

// Turns a recorded game into lines of text and back. RecordingWriter writes the head in Open, then
// event and hash lines as the game runs, then the end line. ReadRecording checks the first line,
// offers each following line to ParseHead until one is refused, and gives that line and the rest
// to ParseBody. Both sides share the hex helpers, which keep spaces and line breaks in binary
// values from splitting a line into the wrong words. The writer's calls must keep this order, with
// no tick below that of the last event, or the reader refuses the file.
const char* const kRecordedSettings[3] = {kSettingsValue, kWaveVolumeValue, kMidiVolumeValue};

namespace {

constexpr const char* kMagic = "vortago-recording 1";

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  // The bytes are taken as unsigned so that those from 0x80 up give an index of 0 to 15, not a
  // negative one.
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

bool Unhex(const std::string& hex, std::string& bytes) {
  if (hex.size() % 2 != 0) return false;
  bytes.clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    unsigned v = 0;
    if (std::sscanf(hex.substr(i, 2).c_str(), "%2x", &v) != 1) return false;
    bytes += char(v);
  }
  return true;
}

std::string HexHash(uint32_t v) {
  // Eight digits and the closing zero.
  char buf[9];
  std::snprintf(buf, sizeof buf, "%08x", v);
  return buf;
}

bool ParseHash(const std::string& s, uint32_t& v) {
  unsigned long x = 0;
  char tail = 0;
  // One conversion, not two, means that no character was left for %c: "9f0c12aa" passes, while
  // "9f0c12az" also fills tail and is refused.
  if (s.size() != 8 || std::sscanf(s.c_str(), "%8lx%c", &x, &tail) != 1) return false;
  v = uint32_t(x);
  return true;
}

// An optional binary value: "-" for none.
bool ParseOptional(std::istream& in, bool& has, std::string& value) {
  std::string word;
  if (!(in >> word)) return false;
  has = word != "-";
  return !has || Unhex(word, value);
}

// Hex words to the end of the line: at least `least` of them.
bool ParseHexWords(std::istream& in, std::vector<std::string>& out, size_t least) {
  // push_back runs only once the word has decoded, and it copies bytes, which the next Unhex
  // clears.
  for (std::string word, bytes; in >> word; out.push_back(bytes))
    if (!Unhex(word, bytes)) return false;
  return out.size() >= least;
}

// False means either an unknown name or a bad value. ReadRecording then tries the line as a body
// line, where a word such as "seed" fails because it is not a tick.
bool ParseHead(const std::string& name, std::istream& in, Recording& r) {
  if (name == "seed") return bool(in >> r.seed);
  if (name == "screen") return (in >> r.screenWidth >> r.screenHeight) && r.screenWidth > 0;
  if (name == "savefile") return ParseOptional(in, r.hasSaveFile, r.saveFile);
  if (name == "midi") return bool(in >> r.hasMidi);
  std::vector<std::string> words;
  if (name == "setting" && ParseHexWords(in, words, 2) && words.size() == 2) {
    r.settings.push_back({words[0], words[1]});
    return true;
  }
  if (name == "music" && ParseHexWords(in, words, 1)) {
    // The first word is the folder and the rest are its files, so a line with one word is a folder
    // without music.
    r.music.push_back({words[0], {words.begin() + 1, words.end()}});
    return true;
  }
  return false;
}

// A line after the head: "TICK hash H", "TICK EVENT..." or "end TICK H".
bool ParseBody(const std::string& line, Recording& r) {
  std::istringstream in(line);
  std::string first, word;
  // A blank line is accepted, but it has already ended the head in ReadRecording.
  if (!(in >> first)) return true;
  if (first == "end") {
    std::string hash;
    r.ended = (in >> r.ticks >> hash) && ParseHash(hash, r.endHash) && !(in >> word);
    return r.ended;
  }
  uint64_t tick = 0;
  const auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), tick);
  // from_chars stops at the first character that is not a digit, so without the test of end "57x"
  // would pass as tick 57.
  if (ec != std::errc() || end != first.data() + first.size()) return false;
  // Equal ticks are allowed, since several events can come before the same tick.
  if (!r.events.empty() && tick < r.events.back().tick) return false;
  std::string rest;
  std::getline(in, rest);
  // The test for "hash" reads from a second stream, which leaves rest whole for ParseEvent.
  std::istringstream again(rest);
  if ((again >> word) && word == "hash") {
    uint32_t v = 0;
    if (!(again >> word) || !ParseHash(word, v)) return false;
    r.hashes.push_back({tick, v});
    return true;
  }
  InputEvent e;
  if (!ParseEvent(rest, e)) return false;
  r.events.push_back({tick, e});
  return true;
}

}  // namespace

uint32_t RecordedHash(const TForm1& f) {
  uint64_t h = StateHash(f.State());
  // Adding 1 lets a mode numbered 0 change the hash too, and the different multipliers keep two
  // equal modes from cancelling each other out.
  h ^= (uint64_t(uint32_t(f.Rejim)) + 1) * 0x9E3779B97F4A7C15ULL;
  h ^= (uint64_t(uint32_t(f.PrevRejim)) + 1) * 0xC2B2AE3D27D4EB4FULL;
  // The upper half is folded into the lower, so that its bits still count in the 32 that are kept.
  return uint32_t(h ^ (h >> 32));
}

bool ReadRecording(std::istream& in, Recording& r, std::string& error) {
  r = Recording{};
  std::string line;
  if (!std::getline(in, line) || line != kMagic) {
    error = "not a recorded game (the first line is not \"" + std::string(kMagic) + "\")";
    return false;
  }
  int number = 1;
  bool head = true;
  while (std::getline(in, line)) {
    ++number;
    std::istringstream words(line);
    std::string name;
    words >> name;
    if (head && ParseHead(name, words, r)) continue;
    // The head never reopens: a head line after the first body line is an error.
    head = false;
    // Nothing may follow the end line, not even a blank one.
    if (r.ended || !ParseBody(line, r)) {
      error = "line " + std::to_string(number) + " does not parse: " + line.substr(0, 60);
      return false;
    }
  }
  if (!r.ended) {
    error = "the recording has no end line (the game did not close properly)";
    return false;
  }
  return true;
}

bool RecordingWriter::Open(const std::string& path, const Recording& head) {
  out_.open(path, std::ios::binary | std::ios::trunc);
  if (!out_) return false;
  out_ << kMagic << "\nseed " << head.seed << "\nscreen " << head.screenWidth << ' '
       << head.screenHeight << '\n';
  for (const auto& [name, value] : head.settings)
    out_ << "setting " << Hex(name) << ' ' << Hex(value) << '\n';
  out_ << "savefile " << (head.hasSaveFile ? Hex(head.saveFile) : "-") << "\nmidi " << head.hasMidi
       << '\n';
  for (const Recording::MusicFolder& m : head.music) {
    out_ << "music " << Hex(m.dir);
    for (const std::string& f : m.files) out_ << ' ' << Hex(f);
    out_ << '\n';
  }
  // Flushing before the check lets a failed write show in the result, not just a failed open.
  out_.flush();
  return bool(out_);
}

void RecordingWriter::Event(uint64_t tick, const InputEvent& e) {
  out_ << tick << ' ' << FormatEvent(e) << '\n';
}

void RecordingWriter::Hash(uint64_t tick, uint32_t value) {
  out_ << tick << " hash " << HexHash(value) << '\n';
  // This also pushes out the event lines still buffered since the last flush.
  out_.flush();
}

// Must be the last call, because ReadRecording refuses both a file without this line and one with
// more after it.
void RecordingWriter::End(uint64_t tick, uint32_t value) {
  out_ << "end " << tick << ' ' << HexHash(value) << '\n';
  out_.flush();
}

}  // namespace vortago

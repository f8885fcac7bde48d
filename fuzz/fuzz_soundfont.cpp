// Fuzzes the soundfont cutter: any file is read and cut down without a crash or a read outside
// it, and a soundfont that was read is cut the same way every time.
#include <unistd.h>

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/sdl/SoundFontSubset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/fuzz_soundfont." + std::to_string(getpid()) + ".sf2";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  vortago::SoundFontSubset subset(path);
  if (!subset.Valid()) return 0;
  std::bitset<128> programs;
  programs.set(size % 128);
  const std::string name = subset.Cut(programs);
  if (subset.Cut(programs) != name) std::abort();
  programs.set();
  subset.Cut(programs);
  return 0;
}

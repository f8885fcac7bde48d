// Small standard MIDI files for the music tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace vortago::test {

// One track: a quarter-second piano note (format 0, 96 ticks a beat).
inline std::string TinyMidi() {
  const unsigned char bytes[] = {'M',  'T',  'h',  'd', 0, 0,  0, 6,
                                 0,    0,    0,    1,   0, 96,         // format 0, 1 track
                                 'M',  'T',  'r',  'k', 0, 0,  0, 15,  // the track's 15 bytes:
                                 0x00, 0xC0, 0x00,                     // piano
                                 0x00, 0x90, 60,   100,                // middle C on
                                 0x30, 0x80, 60,   0,                  // off a quarter second on
                                 0x00, 0xFF, 0x2F, 0x00};              // end of track
  return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

inline void WriteMidi(const std::filesystem::path& path, const std::string& bytes = TinyMidi()) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace vortago::test

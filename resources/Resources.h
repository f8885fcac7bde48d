// The resources built into the program: the nine sounds "WAVE0".."WAVE8" and the hand cursor
// "OB_HAND", looked up by name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vortago {

// "WAVEn" is a RIFF WAVE file (PCM, mono, 8 bits, 11025 Hz). "OB_HAND" is the hand cursor:
// little-endian uint16 width, height, hot-spot x, hot-spot y, then width * height RGBA bytes.
// The bytes of the named resource; false when the program has none of that name.
bool FindResource(const std::string& name, std::vector<uint8_t>& out);

}  // namespace vortago

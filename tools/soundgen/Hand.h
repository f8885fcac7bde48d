// The hand cursor: a white pointing hand with a black outline, 32 x 32 RGBA.
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kHandSize = 32;
constexpr int kHandHotX = 11;  // the tip of the index finger
constexpr int kHandHotY = 1;

// RGBA bytes, row after row from the top.
std::vector<uint8_t> HandPixels();
// The cursor resource: little-endian uint16 width, height, hot-spot x, hot-spot y, then RGBA.
std::vector<uint8_t> HandResource();

}  // namespace soundgen

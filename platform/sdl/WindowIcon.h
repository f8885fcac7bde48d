// The window's icon: pixels drawn by assetgen at build time and compiled into the program.
#pragma once

#include <cstdint>

namespace vortago {

extern const int kWindowIconSide;           // the icon is square
extern const uint32_t kWindowIconPixels[];  // kWindowIconSide rows of straight ARGB pixels

}  // namespace vortago

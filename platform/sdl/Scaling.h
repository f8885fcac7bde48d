// Whole-number scaling of the window on the platform side: the scale that fits, where the scaled
// window goes, and points and pictures across the line between the game's 1x pixels and the
// screen's.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/Platform.h"

namespace vortago {

constexpr int kMaxScale = 8;

// The largest n in 1..8 whose n*width x n*height fits the area (1 when none does).
inline int FitScale(int width, int height, int areaWidth, int areaHeight) {
  int n = 1;
  while (n < kMaxScale && width * (n + 1) <= areaWidth && height * (n + 1) <= areaHeight) ++n;
  return n;
}

// Division that rounds towards minus infinity, so that pixels left of or above the anchor stay
// outside the picture.
inline int FloorDiv(int a, int n) { return a >= 0 ? a / n : -((-a + n - 1) / n); }

// A screen coordinate to the game's: the anchor (the picture's top-left on the screen) stays,
// every n screen pixels from it are one picture pixel.
inline int ToGame(int screen, int anchor, int n) { return anchor + FloorDiv(screen - anchor, n); }
// And back: the screen coordinate of a game coordinate's first screen pixel.
inline int ToScreen(int game, int anchor, int n) { return anchor + (game - anchor) * n; }

// Where the window of n*width x n*height goes on the screen: centred across, and centred down
// unless the screen is lower than the window, then at the top (as the game places its own).
inline PlatformPoint ScaledWindowPlace(int screenWidth, int screenHeight, int width, int height,
                                       int n) {
  const int w = width * n, h = height * n;
  return {(screenWidth - w) / 2, screenHeight < h ? 0 : (screenHeight - h) / 2};
}

// A 1x mask (width x height, one byte a pixel) grown n times: each pixel an n x n block.
inline std::vector<uint8_t> ScaleMask(const std::vector<uint8_t>& mask, int width, int height,
                                      int n) {
  std::vector<uint8_t> out(size_t(width) * n * size_t(height) * n);
  const size_t outWidth = size_t(width) * n;
  for (int y = 0; y < height; ++y) {
    uint8_t* row = out.data() + size_t(y) * n * outWidth;
    for (int x = 0; x < width; ++x)
      std::fill_n(row + size_t(x) * n, n, mask[size_t(y) * width + size_t(x)]);
    for (int k = 1; k < n; ++k) std::copy_n(row, outWidth, row + k * outWidth);
  }
  return out;
}

// A picture of 32-bit pixels grown n times, each pixel an n x n block.
inline std::vector<uint32_t> ScalePixels(const std::vector<uint32_t>& pixels, int width, int height,
                                         int n) {
  std::vector<uint32_t> out(pixels.size() * size_t(n) * size_t(n));
  const size_t outWidth = size_t(width) * n;
  for (int y = 0; y < height * n; ++y)
    for (size_t x = 0; x < outWidth; ++x)
      out[size_t(y) * outWidth + x] = pixels[size_t(y / n) * width + x / n];
  return out;
}

}  // namespace vortago

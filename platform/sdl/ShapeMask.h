// The window's shape as a pixel mask: a closed polygon filled with the non-zero winding rule,
// sampled at pixel centres (so the right and bottom edge of a polygon's outline stay outside).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Platform.h"

namespace vortago {

// One byte per pixel, row after row, width * height bytes: 1 inside the polygon, 0 outside.
// Fewer than three points give an empty mask.
inline std::vector<uint8_t> RasterizePolygonMask(const std::vector<PlatformPoint>& polygon,
                                                 int width, int height) {
  std::vector<uint8_t> mask(size_t(std::max(width, 0)) * size_t(std::max(height, 0)), 0);
  if (polygon.size() < 3 || width <= 0 || height <= 0) return mask;

  // Every edge crossing row y's centre line leaves (x of the crossing, +1 down / -1 up) there.
  auto crossings = std::vector<std::vector<std::pair<double, int>>>(size_t(height));
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    const PlatformPoint a = polygon[i];
    const PlatformPoint b = polygon[(i + 1) % n];
    if (a.Y == b.Y) continue;
    const int dir = b.Y > a.Y ? 1 : -1;
    const int yLow = std::max(std::min(a.Y, b.Y), 0);
    const int yHigh = std::min(std::max(a.Y, b.Y), height);  // centres y + 0.5 below yHigh
    const double slope = double(b.X - a.X) / double(b.Y - a.Y);
    for (int y = yLow; y < yHigh; ++y) {
      const double x = a.X + (y + 0.5 - a.Y) * slope;
      crossings[size_t(y)].push_back({x, dir});
    }
  }

  for (int y = 0; y < height; ++y) {
    auto& row = crossings[size_t(y)];
    std::sort(row.begin(), row.end());
    uint8_t* out = mask.data() + size_t(y) * size_t(width);
    int winding = 0;
    for (size_t k = 0; k + 1 < row.size(); ++k) {
      winding += row[k].second;
      if (winding == 0) continue;
      // Pixels whose centre x + 0.5 lies in [start, end).
      const int from = std::max(int(std::ceil(row[k].first - 0.5)), 0);
      const int to = std::min(int(std::ceil(row[k + 1].first - 0.5)), width);
      for (int x = from; x < to; ++x) out[x] = 1;
    }
  }
  return mask;
}

}  // namespace vortago

// The window's shape as a pixel mask, made from the polygon fill's runs: the SDL window is given
// it and the headless driver cuts its shaped pictures to it, so both show the same pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "graphics/PolygonFill.h"
#include "platform/Platform.h"

namespace vortago {

// One byte per pixel, row after row, width * height bytes: 1 inside the polygon, 0 outside.
// Fewer than three points give an empty mask.
inline std::vector<uint8_t> RasterizePolygonMask(const std::vector<PlatformPoint>& polygon,
                                                 int width, int height) {
  std::vector<uint8_t> mask(size_t(std::max(width, 0)) * size_t(std::max(height, 0)), 0);
  std::vector<TPoint> pts;
  pts.reserve(polygon.size());
  for (const PlatformPoint& p : polygon) pts.push_back({p.X, p.Y});
  for (const TSpan& s : PolygonSpans(pts, width, height))
    std::fill(mask.begin() + (ptrdiff_t(s.Y) * width + s.Left),
              mask.begin() + (ptrdiff_t(s.Y) * width + s.Right), uint8_t(1));
  return mask;
}

// The mask a width x height window gets for an outline: the polygon's, or the whole rectangle
// when nothing is inside it (no outline could be traced), so that the window never disappears.
inline std::vector<uint8_t> WindowShapeMask(const std::vector<PlatformPoint>& polygon, int width,
                                            int height) {
  std::vector<uint8_t> mask = RasterizePolygonMask(polygon, width, height);
  if (std::find(mask.begin(), mask.end(), uint8_t(1)) == mask.end())
    std::fill(mask.begin(), mask.end(), uint8_t(1));
  return mask;
}

}  // namespace vortago

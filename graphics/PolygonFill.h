// The one polygon fill: the inside of a polygon as runs of pixels, row by row. The canvas paints
// them, the window's shape is made of them and the headless driver cuts its pictures to them.
#pragma once

#include <vector>

#include "graphics/Bitmap.h"

namespace vortago {

// Pixels Left .. Right - 1 of row Y.
struct TSpan {
  int Y = 0;
  int Left = 0;
  int Right = 0;  // exclusive
  bool operator==(const TSpan&) const = default;
};

// The inside of the closed polygon pts (its last point joins its first) by the non-zero winding
// rule, within the rectangle 0..width-1 x 0..height-1, top row first and left to right. A pixel
// is inside when its centre (x + 0.5, y + 0.5) is; a centre exactly on an edge counts when the
// inside lies right of it. So an outline from (l, t) to (r, b) covers the pixels l..r-1 x
// t..b-1, as a window region does. Crossings are found in whole numbers, so a centre on an edge
// is never lost to rounding. Fewer than three points, or no area, give no runs.
std::vector<TSpan> PolygonSpans(const std::vector<TPoint>& pts, int width, int height);

}  // namespace vortago

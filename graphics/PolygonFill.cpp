// The scanline polygon fill: where the edges cross each row's line of pixel centres, and the runs
// between crossings that the non-zero winding rule puts inside.
#include "graphics/PolygonFill.h"

#include <algorithm>
#include <cstdint>

namespace vortago {

namespace {

// An edge crossing a row: the first pixel whose centre lies at or right of the crossing, and
// whether the edge runs down (+1) or up (-1).
struct TCrossing {
  int64_t FirstPixel;
  int Winding;
  bool operator<(const TCrossing& r) const { return FirstPixel < r.FirstPixel; }
};

// Rounds n / d up, for d > 0.
int64_t CeilDiv(int64_t n, int64_t d) { return n >= 0 ? (n + d - 1) / d : -(-n / d); }

// The edge a -> b crosses the centre line of row y (a.Y <= y < b.Y after ordering, so an edge's
// bottom end belongs to the next edge) at x = a.X + (y + 0.5 - a.Y) * dx / dy. The first pixel
// at or right of it is ceil(x - 0.5), here in whole numbers over 2 dy.
bool CrossRow(TPoint a, TPoint b, int y, TCrossing& out) {
  if (a.Y == b.Y) return false;
  const int winding = b.Y > a.Y ? 1 : -1;
  if (b.Y < a.Y) std::swap(a, b);
  if (y < a.Y || y >= b.Y) return false;
  const int64_t dx = int64_t(b.X) - a.X, dy = int64_t(b.Y) - a.Y;
  const int64_t twice = 2 * dy * a.X + (2 * (int64_t(y) - a.Y) + 1) * dx - dy;
  out = {CeilDiv(twice, 2 * dy), winding};
  return true;
}

// Appends the runs of row y, joining runs that touch.
void RowSpans(const std::vector<TPoint>& pts, int y, int width, std::vector<TCrossing>& crossings,
              std::vector<TSpan>& out) {
  crossings.clear();
  const size_t n = pts.size();
  TCrossing c{};
  for (size_t i = 0; i < n; ++i)
    if (CrossRow(pts[i], pts[(i + 1) % n], y, c)) crossings.push_back(c);
  std::sort(crossings.begin(), crossings.end());
  int winding = 0;
  for (size_t k = 0; k + 1 < crossings.size(); ++k) {
    winding += crossings[k].Winding;
    if (winding == 0) continue;
    const int left = int(std::max<int64_t>(crossings[k].FirstPixel, 0));
    const int right = int(std::min<int64_t>(crossings[k + 1].FirstPixel, width));
    if (left >= right) continue;
    if (!out.empty() && out.back().Y == y && out.back().Right == left)
      out.back().Right = right;
    else
      out.push_back({y, left, right});
  }
}

}  // namespace

std::vector<TSpan> PolygonSpans(const std::vector<TPoint>& pts, int width, int height) {
  std::vector<TSpan> out;
  if (pts.size() < 3 || width <= 0 || height <= 0) return out;
  const auto [lo, hi] = std::minmax_element(
      pts.begin(), pts.end(), [](const TPoint& l, const TPoint& r) { return l.Y < r.Y; });
  const int top = std::max(lo->Y, 0), bottom = std::min(hi->Y, height);
  std::vector<TCrossing> crossings;
  for (int y = top; y < bottom; ++y) RowSpans(pts, y, width, crossings, out);
  return out;
}

}  // namespace vortago

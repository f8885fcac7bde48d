// The window's shape: the traced outline of the background picture, or the whole window when the
// picture has no outline the trace can close.
#include "app/Outline.h"

#include <algorithm>

#include "app/Unit1.h"

namespace vortago {

namespace {

// Clockwise from north: N, NE, E, SE, S, SW, W, NW (y grows downwards).
constexpr int StepX[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int StepY[8] = {-1, -1, 0, 1, 1, 1, 0, -1};

// Reads pixels of a bitmap as comparable colours: an 8-bit pixel by its palette colour (two
// indices of the same colour are the same), others by their bytes.
class PixelColors {
 public:
  PixelColors(const TBitmap& bitmap, int width, int height)
      : FBitmap(bitmap),
        FWidth(std::min(width, bitmap.Width())),
        FHeight(std::min(height, bitmap.Height())),
        FBytes(bitmap.BytesPerPixel()) {
    const TPaletteHandle pal = bitmap.Palette();
    for (int i = 0; i < 256; ++i)
      FIndexColor[i] =
          pal ? RGB(pal->Entries[i].Red, pal->Entries[i].Green, pal->Entries[i].Blue) : uint32_t(i);
  }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < FWidth && y < FHeight; }
  uint32_t At(int x, int y) const {
    const uint8_t* p = FBitmap.ScanLine(y) + size_t(x) * FBytes;
    if (FBytes == 1) return FIndexColor[*p];
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
  }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }

 private:
  const TBitmap& FBitmap;
  int FWidth, FHeight, FBytes;
  uint32_t FIndexColor[256];
};

class OutlineTracer {
 public:
  OutlineTracer(const PixelColors& colors)
      : FColors(colors), FBack(colors.Inside(0, 0) ? colors.At(0, 0) : 0) {}

  bool IsBack(int x, int y) const { return !FColors.Inside(x, y) || FColors.At(x, y) == FBack; }

  // The leftmost picture pixel of row y, or -1.
  int FirstOnRow(int y) const {
    for (int x = 0; x < FColors.Width(); ++x)
      if (!IsBack(x, y)) return x;
    return -1;
  }

  // The first direction, trying 1, 2, .. 7, 0, whose neighbour is picture while the neighbour one
  // direction before is background; -1 when there is none.
  int NextDirection(PlatformPoint p) const {
    for (int k = 1; k <= 8; ++k) {
      const int d = k % 8, before = (d + 7) % 8;
      if (!IsBack(p.X + StepX[d], p.Y + StepY[d]) &&
          IsBack(p.X + StepX[before], p.Y + StepY[before]))
        return d;
    }
    return -1;
  }

 private:
  const PixelColors& FColors;
  uint32_t FBack;
};

// A new point in line with the two points before the last one replaces the last one.
void AddPoint(std::vector<PlatformPoint>& pts, PlatformPoint p) {
  const size_t n = pts.size();
  if (n >= 3) {
    const PlatformPoint& a = pts[n - 2];
    const PlatformPoint& b = pts[n - 3];
    if ((p.X == a.X && p.X == b.X) || (p.Y == a.Y && p.Y == b.Y)) {
      pts.back() = p;
      return;
    }
  }
  pts.push_back(p);
}

}  // namespace

std::optional<std::vector<PlatformPoint>> TraceOutline(const TBitmap& bitmap, int width, int height,
                                                       int startY, size_t maxPoints) {
  const PixelColors colors(bitmap, width, height);
  const OutlineTracer tracer(colors);
  const int x0 = tracer.FirstOnRow(startY);
  if (x0 < 0) return std::nullopt;
  const PlatformPoint start{x0, startY};
  std::vector<PlatformPoint> pts{start};
  // Each step depends only on the current point, so a trace that has not come back after visiting
  // as many points as the picture has never will.
  const size_t maxSteps = size_t(colors.Width()) * size_t(colors.Height());
  PlatformPoint cur = start;
  for (size_t step = 0; step < maxSteps; ++step) {
    const int d = tracer.NextDirection(cur);
    if (d < 0) return std::nullopt;
    cur = {cur.X + StepX[d], cur.Y + StepY[d]};
    AddPoint(pts, cur);
    if (pts.size() > maxPoints) return std::nullopt;
    if (cur.X == start.X && cur.Y == start.Y) return pts;
  }
  return std::nullopt;
}

void TForm1::CreateWinRGN() {
  std::optional<std::vector<PlatformPoint>> outline;
  if (Surface) outline = TraceOutline(Surface->Bitmap(), WinW, WinH, 60, 5000);
  if (outline)
    Plat.SetWindowRegion(*outline);
  else
    Plat.SetWindowRegion({{0, 0}, {WinW, 0}, {WinW, WinH}, {0, WinH}});
}

}  // namespace vortago

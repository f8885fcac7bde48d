// Canvas shapes and copies: fills, rectangles, lines, polygons, pixels and rectangle copies,
// all clipped to the bitmap.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "graphics/Bitmap.h"
#include "graphics/CopyBytes.h"
#include "graphics/PolygonFill.h"

namespace vortago {

namespace {

bool Inside(const TBitmap& b, int x, int y) {
  return x >= 0 && y >= 0 && x < b.Width() && y < b.Height();
}

}  // namespace

void TCanvas::FillSpan(int y, int x1, int x2, TColor c) {
  if (y < 0 || y >= FOwner.Height()) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, FOwner.Width());
  if (x1 >= x2) return;
  if (FOwner.BytesPerPixel() == 1) {
    std::memset(FOwner.ScanLine(y) + x1, FOwner.NearestIndex(c), size_t(x2 - x1));
    return;
  }
  for (int x = x1; x < x2; ++x) FOwner.PutColor(x, y, c);
}

void TCanvas::FillRect(const TRect& r) {
  const int top = std::max(r.Top, 0), bottom = std::min(r.Bottom, FOwner.Height());
  for (int y = top; y < bottom; ++y) FillSpan(y, r.Left, r.Right, Brush.Color);
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  if (X2 < X1) std::swap(X1, X2);
  if (Y2 < Y1) std::swap(Y1, Y2);
  if (X2 - X1 < 1 || Y2 - Y1 < 1) return;
  if (Brush.Style != TBrushStyle::bsClear) {
    for (int y = Y1 + 1; y < Y2 - 1; ++y) FillSpan(y, X1 + 1, X2 - 1, Brush.Color);
  }
  FillSpan(Y1, X1, X2, Pen.Color);
  FillSpan(Y2 - 1, X1, X2, Pen.Color);
  for (int y = Y1 + 1; y < Y2 - 1; ++y) {
    SetPixel(X1, y, Pen.Color);
    SetPixel(X2 - 1, y, Pen.Color);
  }
}

void TCanvas::PenLine(TPoint a, TPoint b) {
  // A line wholly beside the bitmap has nothing to draw.
  if (std::max(a.X, b.X) < 0 || std::max(a.Y, b.Y) < 0 || std::min(a.X, b.X) >= FOwner.Width() ||
      std::min(a.Y, b.Y) >= FOwner.Height())
    return;
  const int dx = std::abs(b.X - a.X), dy = -std::abs(b.Y - a.Y);
  const int sx = a.X < b.X ? 1 : -1, sy = a.Y < b.Y ? 1 : -1;
  int err = dx + dy;
  int x = a.X, y = a.Y;
  while (x != b.X || y != b.Y) {
    SetPixel(x, y, Pen.Color);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void TCanvas::MoveTo(int X, int Y) { FPenPos = {X, Y}; }

void TCanvas::LineTo(int X, int Y) {
  PenLine(FPenPos, {X, Y});
  FPenPos = {X, Y};
}

void TCanvas::Polyline(const std::vector<TPoint>& pts) {
  if (pts.empty()) return;
  MoveTo(pts[0].X, pts[0].Y);
  for (size_t i = 1; i < pts.size(); ++i) LineTo(pts[i].X, pts[i].Y);
}

void TCanvas::Polygon(const std::vector<TPoint>& pts) {
  if (pts.size() < 2) return;
  if (Brush.Style != TBrushStyle::bsClear)
    for (const TSpan& s : PolygonSpans(pts, FOwner.Width(), FOwner.Height()))
      FillSpan(s.Y, s.Left, s.Right, Brush.Color);
  std::vector<TPoint> closed = pts;
  closed.push_back(pts[0]);
  Polyline(closed);
  // The closing segment ends where the outline began, so every outline pixel is drawn.
}

TColor TCanvas::GetPixel(int X, int Y) const {
  return Inside(FOwner, X, Y) ? FOwner.ColorAt(X, Y) : 0;
}

void TCanvas::SetPixel(int X, int Y, TColor c) {
  if (Inside(FOwner, X, Y)) FOwner.PutColor(X, Y, c);
}

namespace {

bool SameColours(const TBitmap& a, const TBitmap& b) {
  const TPalette& pa = a.Palette() ? *a.Palette() : DefaultPalette();
  const TPalette& pb = b.Palette() ? *b.Palette() : DefaultPalette();
  for (int i = 0; i < 256; ++i) {
    const TPaletteEntry &ea = pa.Entries[i], &eb = pb.Entries[i];
    if (ea.Red != eb.Red || ea.Green != eb.Green || ea.Blue != eb.Blue) return false;
  }
  return true;
}

}  // namespace

// Whether from's pixel values mean the same colours here. The palettes are compared once per
// pair: a palette never changes once given, and a new one gets a new number.
bool TCanvas::SamePixels(const TBitmap& from) {
  if (FOwner.PixelFormat() != from.PixelFormat()) return false;
  if (FOwner.BytesPerPixel() != 1) return true;
  const uint64_t source = from.PaletteId(), target = FOwner.PaletteId();
  if (source != FLastMatch.Source || target != FLastMatch.Target)
    FLastMatch = {source, target, SameColours(FOwner, from)};
  return FLastMatch.Same;
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& src, const TRect& srcRect) {
  const TBitmap& from = src.FOwner;
  int w = std::min(dest.Right - dest.Left, srcRect.Right - srcRect.Left);
  int h = std::min(dest.Bottom - dest.Top, srcRect.Bottom - srcRect.Top);
  int dx = dest.Left, dy = dest.Top, sx = srcRect.Left, sy = srcRect.Top;
  // Clip against both bitmaps, moving both corners together.
  const int cutLeft = std::max({0, -dx, -sx}), cutTop = std::max({0, -dy, -sy});
  dx += cutLeft, sx += cutLeft, w -= cutLeft;
  dy += cutTop, sy += cutTop, h -= cutTop;
  w = std::min({w, FOwner.Width() - dx, from.Width() - sx});
  h = std::min({h, FOwner.Height() - dy, from.Height() - sy});
  if (w <= 0 || h <= 0) return;
  if (SamePixels(from)) {
    const int bpp = FOwner.BytesPerPixel();
    const size_t bytes = size_t(w) * bpp;
    if (&FOwner != &from) {
      CopyRows(FOwner.ScanLine(dy) + size_t(dx) * bpp, FOwner.Pitch(),
               from.ScanLine(sy) + size_t(sx) * bpp, from.Pitch(), bytes, h);
      return;
    }
    // Within one bitmap, row by row without a buffer: memmove covers rows that overlap
    // sideways, and walking up when the target lies lower covers rectangles that overlap in
    // height.
    const bool upwards = dy > sy;
    for (int i = 0; i < h; ++i) {
      const int y = upwards ? h - 1 - i : i;
      std::memmove(FOwner.ScanLine(dy + y) + size_t(dx) * bpp,
                   from.ScanLine(sy + y) + size_t(sx) * bpp, bytes);
    }
    return;
  }
  std::vector<TColor> colors(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) colors[size_t(y) * w + x] = from.ColorAt(sx + x, sy + y);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) FOwner.PutColor(dx + x, dy + y, colors[size_t(y) * w + x]);
}

}  // namespace vortago

// The two image makers: cut a colour-keyed rectangle of a bitmap into a run-length image record.
#include <cstring>
#include <vector>

#include "graphics/Sprites.h"

namespace vortago {

namespace {

struct TRun {
  int Row;  // picture row
  int X;    // picture column of the first pixel
  int Len;
};

template <int Bpp>
bool IsKey(const uint8_t* px, const uint8_t* key) {
  return key && std::memcmp(px, key, Bpp) == 0;
}

// Every span of non-key pixels of the rectangle, row by row, left to right, at most 255 long.
template <int Bpp>
std::vector<TRun> FindRuns(const TBitmap& b, const TRect& r, const uint8_t* key) {
  std::vector<TRun> runs;
  for (int y = r.Top; y < r.Bottom; ++y) {
    const uint8_t* line = b.ScanLine(y);
    for (int x = r.Left; x < r.Right;) {
      if (IsKey<Bpp>(line + size_t(x) * Bpp, key)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < r.Right && !IsKey<Bpp>(line + size_t(x) * Bpp, key)) ++x;
      runs.push_back({y - r.Top, start - r.Left, x - start});
    }
  }
  return runs;
}

// The key point need not lie in the rectangle; outside the bitmap there is no key colour and every
// pixel of the rectangle is opaque.
const uint8_t* KeyPixel(const TBitmap& b, TPoint key, int bpp) {
  if (key.X < 0 || key.Y < 0 || key.X >= b.Width() || key.Y >= b.Height()) return nullptr;
  return b.ScanLine(key.Y) + size_t(key.X) * bpp;
}

template <int Bpp>
TSpriteImage* MakeImage(const TBitmap& b, const TRect& r, TPoint key, TPixelFormat format,
                        int maxSide) {
  if (b.PixelFormat() != format) return nullptr;
  const int w = r.Right - r.Left, h = r.Bottom - r.Top;
  if (w < 0 || h < 0 || w > maxSide || h > maxSide) return nullptr;
  if (r.Left < 0 || r.Top < 0 || r.Right > b.Width() || r.Bottom > b.Height()) return nullptr;
  const std::vector<TRun> runs = FindRuns<Bpp>(b, r, KeyPixel(b, key, Bpp));
  size_t size = sizeof(TSpriteImage) + (Bpp == 3 ? 1 : 0);
  for (const TRun& run : runs) size += 3 + size_t(run.Len) * Bpp;
  TSpriteImage* image = AllocImage(uint32_t(size));
  image->Size = uint32_t(size);
  image->Format = uint8_t(format);
  image->RunCount = uint32_t(runs.size());
  image->Width = uint32_t(w);
  image->Height = uint32_t(h);
  uint8_t* out = reinterpret_cast<uint8_t*>(image) + sizeof(TSpriteImage);
  int lastRow = 0;
  for (const TRun& run : runs) {
    *out++ = uint8_t(run.X);
    *out++ = uint8_t(run.Row - lastRow);
    *out++ = uint8_t(run.Len);
    lastRow = run.Row;
    const size_t bytes = size_t(run.Len) * Bpp;
    std::memcpy(out, b.ScanLine(r.Top + run.Row) + size_t(r.Left + run.X) * Bpp, bytes);
    out += bytes;
  }
  if (Bpp == 3) *out = 0;  // the spare byte at the end of a 24-bit record
  return image;
}

}  // namespace

TSpriteImage* MakeImage8(const TBitmap& bitmap, const TRect& rect, TPoint key) {
  return MakeImage<1>(bitmap, rect, key, pf8bit, int(kMaxSide8));
}

TSpriteImage* MakeImage24(const TBitmap& bitmap, const TRect& rect, TPoint key) {
  return MakeImage<3>(bitmap, rect, key, pf24bit, int(kMaxSide24));
}

const TMakeImageProc MakeImageTable[9] = {nullptr, nullptr,     nullptr, MakeImage8, nullptr,
                                          nullptr, MakeImage24, nullptr, nullptr};

}  // namespace vortago

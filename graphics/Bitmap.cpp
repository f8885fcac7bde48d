// Bitmap pixels, the default palette and the nearest-colour lookup of 8-bit bitmaps.
#include "graphics/Bitmap.h"

#include <algorithm>

namespace vortago {

namespace {

// Keeps a bitmap's pixels in one padded block and converts between colours and stored bytes. Any
// change of size or format goes through Reallocate, which discards the picture, so dimensions and
// format must be set before drawing. PutColor and ColorAt find their byte through ScanLine; on
// one-byte formats they go through NearestIndex and IndexColor, which must read the same palette
// for the two to agree.
TPalette MakeDefaultPalette() {
  TPalette p;
  int i = 0;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b, ++i)
        p.Entries[i] = {uint8_t(r * 51), uint8_t(g * 51), uint8_t(b * 51), 0};
  for (int k = 0; i < 256; ++i, ++k) {
    // The 40 greys fill entries 216 to 255, from 6 (255 / 41) to 248 (10200 / 41); black and white
    // are already in the cube.
    const auto v = uint8_t(((k + 1) * 255) / 41);
    p.Entries[i] = {v, v, v, 0};
  }
  return p;
}

constexpr uint8_t R(TColor c) { return uint8_t(c); }
constexpr uint8_t G(TColor c) { return uint8_t(c >> 8); }
constexpr uint8_t B(TColor c) { return uint8_t(c >> 16); }

// The cache only grows with the colours really drawn; a bound keeps odd callers from filling it.
constexpr size_t kNearestCacheLimit = 1 << 16;

}  // namespace

const TPalette& DefaultPalette() {
  static const TPalette palette = MakeDefaultPalette();
  return palette;
}

TBitmap::TBitmap() : FCanvas(*this) {}

void TBitmap::SetWidth(int w) {
  FWidth = std::max(w, 0);
  Reallocate();
}

void TBitmap::SetHeight(int h) {
  FHeight = std::max(h, 0);
  Reallocate();
}

void TBitmap::SetPixelFormat(TPixelFormat f) {
  FFormat = f;
  if (f == pf8bit && !FPalette) SetPalette(std::make_shared<TPalette>(DefaultPalette()));
  Reallocate();
}

void TBitmap::SetPalette(TPaletteHandle p) {
  static uint64_t lastId = 0;
  FPalette = std::move(p);
  // The counter is shared by all bitmaps, so two of them never carry the same number, even when
  // they share one palette.
  FPaletteId = ++lastId;
  FNearestCache.clear();
  FLastNearest = {};
}

int TBitmap::BytesPerPixel() const { return FFormat == pf24bit ? 3 : FFormat == pf32bit ? 4 : 1; }

uint8_t* TBitmap::ScanLine(int row) { return FPixels.data() + size_t(row) * FPitch; }
const uint8_t* TBitmap::ScanLine(int row) const { return FPixels.data() + size_t(row) * FPitch; }

void TBitmap::Reallocate() {
  // Rounds up to a multiple of 4: 5 pixels of 3 bytes give 15, and (15 + 3) & ~3 is 16.
  FPitch = ((FWidth * BytesPerPixel()) + 3) & ~3;
  FPixels.assign(size_t(FPitch) * FHeight, 0);
}

uint8_t TBitmap::NearestIndex(TColor c) const {
  // Drops the top byte so that colours differing only there share one cache entry.
  c &= 0xFFFFFF;
  // Lines, fills and glyphs ask for the same colour pixel after pixel.
  if (FLastNearest.Valid && FLastNearest.Color == c) return FLastNearest.Index;
  if (auto it = FNearestCache.find(c); it != FNearestCache.end()) {
    FLastNearest = {true, c, it->second};
    return it->second;
  }
  const TPaletteEntry* e = FPalette ? FPalette->Entries : DefaultPalette().Entries;
  int best = 0;
  int bestDist = 1 << 30;
  // An exact match ends the search; among equally near entries the lowest index wins.
  for (int i = 0; i < 256 && bestDist > 0; ++i) {
    const int dr = int(e[i].Red) - R(c), dg = int(e[i].Green) - G(c), db = int(e[i].Blue) - B(c);
    const int d = dr * dr + dg * dg + db * db;
    if (d < bestDist) {
      bestDist = d;
      best = i;
    }
  }
  if (FNearestCache.size() >= kNearestCacheLimit) FNearestCache.clear();
  FNearestCache.emplace(c, uint8_t(best));
  FLastNearest = {true, c, uint8_t(best)};
  return uint8_t(best);
}

TColor TBitmap::IndexColor(uint8_t index) const {
  const TPaletteEntry& e = (FPalette ? FPalette->Entries : DefaultPalette().Entries)[index];
  return RGB(e.Red, e.Green, e.Blue);
}

void TBitmap::PutColor(int x, int y, TColor c) {
  uint8_t* p = ScanLine(y) + size_t(x) * BytesPerPixel();
  if (BytesPerPixel() == 1) {
    *p = NearestIndex(c);
  } else {
    // Stored blue first; with 4 bytes per pixel the fourth is left as it was.
    p[0] = B(c);
    p[1] = G(c);
    p[2] = R(c);
  }
}

TColor TBitmap::ColorAt(int x, int y) const {
  const uint8_t* p = ScanLine(y) + size_t(x) * BytesPerPixel();
  if (BytesPerPixel() == 1) return IndexColor(*p);
  return RGB(p[2], p[1], p[0]);
}

}  // namespace vortago

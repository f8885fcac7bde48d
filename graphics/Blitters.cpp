// The twelve blitters: run-length pictures copied, mirrored, flipped or blended into a surface's
// rows, each only when the whole picture lies inside the surface.
#include <bit>
#include <cstring>

#include "graphics/CopyBytes.h"
#include "graphics/Sprites.h"

namespace vortago {

namespace {

const uint8_t* FirstRun(const TSpriteImage* image) {
  return reinterpret_cast<const uint8_t*>(image) + sizeof(TSpriteImage);
}

// The whole-picture test. A mirroring blitter gets the column where picture column 0 lands (the
// rectangle's right column), a flipping one the row where picture row 0 lands (its bottom row).
template <int Bpp, bool Mirror, bool Flip>
bool PictureFits(const TDrawSurface& s, int X, int Y, const TSpriteImage* image) {
  const TPixelFormat want = Bpp == 1 ? pf8bit : pf24bit;
  const TBitmap& b = s.Bitmap();
  // The picture's runs are read with the surface's pixel size, so the two formats must agree.
  if (!image || image->Format != want || s.PixelFormat() != want || b.PixelFormat() != want ||
      !s.Rows())
    return false;
  if (b.Width() != s.Width() || b.Height() != s.Height()) return false;
  const long long w = image->Width, h = image->Height, sw = s.Width(), sh = s.Height();
  const long long left = Mirror ? X - w + 1 : X, right = Mirror ? X + 1LL : X + w;
  const long long top = Flip ? Y - h + 1 : Y, bottom = Flip ? Y + 1LL : Y + h;
  return left >= 0 && right <= sw && top >= 0 && bottom <= sh;
}

// A run's head as one number, lowest byte first: its column, the rows it skips, its length.
// The run's first pixel byte is read with it and masked off.
inline uint32_t RunHead(const uint8_t* run) {
  if constexpr (std::endian::native == std::endian::little) {
    uint32_t v;
    std::memcpy(&v, run, sizeof v);
    return v & 0xFFFFFFu;
  } else {
    return uint32_t(run[0]) | uint32_t(run[1]) << 8 | uint32_t(run[2]) << 16;
  }
}

template <int Bpp, bool Blend>
void PutPixel(uint8_t* dst, const uint8_t* src) {
  for (int k = 0; k < Bpp; ++k) dst[k] = Blend ? uint8_t((dst[k] + src[k]) >> 1) : src[k];
}

template <int Bpp, bool Blend>
void PutRun(uint8_t* dst, const uint8_t* src, int len) {
  if constexpr (!Blend) {
    CopyBytes(dst, src, size_t(len) * Bpp);
  } else {
    for (int i = 0; i < len * Bpp; ++i) dst[i] = uint8_t((dst[i] + src[i]) >> 1);
  }
}

// Copies the leading runs that are whole rows (column 0, the full width, one row down each),
// stepping a fixed stride through the record so that no row waits on the length of the one
// before; Bytes is the row length when known while compiling, else 0. Answers how many it copied.
template <int Bpp, size_t Bytes>
[[gnu::always_inline]] inline uint32_t CopyFullRows(uint8_t* const* rows, int X, int Y,
                                                    const TSpriteImage* image) {
  const uint32_t w = image->Width, h = image->Height;
  if (w == 0 || h == 0) return 0;
  const size_t bytes = Bytes ? Bytes : size_t(w) * Bpp;
  const size_t stride = 3 + bytes;
  const uint8_t* run = FirstRun(image);
  uint8_t* const* row = rows + Y;
  const size_t x = size_t(X) * Bpp;
  // The first row skips none, every later one skips one.
  if (RunHead(run) != w << 16) return 0;
  CopyRow<Bytes>(row[0] + x, run + 3, bytes);
  const uint32_t next = w << 16 | 1u << 8;
  for (size_t y = 1; y < h; ++y) {
    run += stride;
    if (RunHead(run) != next) return uint32_t(y);
    CopyRow<Bytes>(row[y] + x, run + 3, bytes);
  }
  return h;
}

// The board tiles' rows, with the widest moves the processor has.
VORTAGO_WIDE_MOVES
uint32_t CopyTileRecordRows(uint8_t* const* rows, int X, int Y, const TSpriteImage* image) {
  return CopyFullRows<1, kTileRowBytes>(rows, X, Y, image);
}

// The tiles are wholly opaque: one full row per run. A record of that size and run count gets
// the row copy (its runs are still checked one by one); any other starts with run decoding.
template <int Bpp>
uint32_t CopyOpaqueRows(uint8_t* const* rows, int X, int Y, const TSpriteImage* image) {
  const uint32_t w = image->Width, h = image->Height;
  const size_t stride = 3 + size_t(w) * Bpp;
  if (image->RunCount != h || image->Size != sizeof(TSpriteImage) + h * stride + (Bpp == 3))
    return 0;
  if (Bpp == 1 && w == kTileRowBytes) return CopyTileRecordRows(rows, X, Y, image);
  return CopyFullRows<Bpp, 0>(rows, X, Y, image);
}

template <int Bpp, bool Mirror, bool Flip, bool Blend>
void BlitRuns(TDrawSurface& s, int X, int Y, const TSpriteImage* image) {
  if (!PictureFits<Bpp, Mirror, Flip>(s, X, Y, image)) return;
  uint8_t* const* rows = s.Rows();
  const uint8_t* run = FirstRun(image);
  uint32_t first = 0;
  int r = 0;
  if constexpr (!Mirror && !Flip && !Blend) {
    first = CopyOpaqueRows<Bpp>(rows, X, Y, image);
    if (first == image->RunCount) return;
    run += first * (3 + size_t(image->Width) * Bpp);
    r = first ? int(first) - 1 : 0;
  }
  // Read once: the compiler cannot tell that the pixels written leave the picture's header alone.
  const uint32_t count = image->RunCount;
  for (uint32_t n = first; n < count; ++n) {
    const int rx = run[0], len = run[2];
    r += run[1];
    const uint8_t* src = run + 3;
    uint8_t* line = rows[Flip ? Y - r : Y + r];
    if constexpr (!Mirror) {
      PutRun<Bpp, Blend>(line + size_t(X + rx) * Bpp, src, len);
    } else {
      for (int j = 0; j < len; ++j)
        PutPixel<Bpp, Blend>(line + size_t(X - rx - j) * Bpp, src + j * Bpp);
    }
    run = src + size_t(len) * Bpp;
  }
}

}  // namespace

void Blit8(TDrawSurface& s, int X, int Y, const TSpriteImage* i) {
  BlitRuns<1, false, false, false>(s, X, Y, i);
}
void Blit8MirrorX(TDrawSurface& s, int X, int Y, const TSpriteImage* i) {
  BlitRuns<1, true, false, false>(s, X, Y, i);
}
void Blit8FlipY(TDrawSurface& s, int X, int Y, const TSpriteImage* i) {
  BlitRuns<1, false, true, false>(s, X, Y, i);
}
void Blit8MirrorXFlipY(TDrawSurface& s, int X, int Y, const TSpriteImage* i) {
  BlitRuns<1, true, true, false>(s, X, Y, i);
}
void Blit24(TDrawSurface& s, int X, int Y, const TSpriteImage* i) {
  BlitRuns<3, false, false, false>(s, X, Y, i);
}
void Blit24MirrorX(TDrawSurface& s, int X, int Y, const TSpriteImage* i) {
  BlitRuns<3, true, false, false>(s, X, Y, i);
}
void Blit24FlipY(TDrawSurface& s, int X, int Y, const TSpriteImage* i) {
  BlitRuns<3, false, true, false>(s, X, Y, i);
}
void Blit24MirrorXFlipY(TDrawSurface& s, int X, int Y, const TSpriteImage* i) {
  BlitRuns<3, true, true, false>(s, X, Y, i);
}
void Blit24Blend(TDrawSurface& s, int X, int Y, const TSpriteImage* i) {
  BlitRuns<3, false, false, true>(s, X, Y, i);
}
void Blit24BlendMirrorX(TDrawSurface& s, int X, int Y, const TSpriteImage* i) {
  BlitRuns<3, true, false, true>(s, X, Y, i);
}
void Blit24BlendFlipY(TDrawSurface& s, int X, int Y, const TSpriteImage* i) {
  BlitRuns<3, false, true, true>(s, X, Y, i);
}
void Blit24BlendMirrorXFlipY(TDrawSurface& s, int X, int Y, const TSpriteImage* i) {
  BlitRuns<3, true, true, true>(s, X, Y, i);
}

const TBlitProc BlitTable[9][8] = {
    {},
    {},
    {},
    {Blit8, Blit8MirrorX, Blit8FlipY, Blit8MirrorXFlipY, nullptr, nullptr, nullptr, nullptr},
    {},
    {},
    {Blit24, Blit24MirrorX, Blit24FlipY, Blit24MirrorXFlipY, Blit24Blend, Blit24BlendMirrorX,
     Blit24BlendFlipY, Blit24BlendMirrorXFlipY},
    {},
    {}};

}  // namespace vortago

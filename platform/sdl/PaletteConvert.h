// The present path's pixel work: 8-bit palette indices to 32-bit window pixels through a
// 256-entry table, whole-number scaling by repeating pixels, and finding what changed since the
// last frame.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vortago {

// Palette entries 0x00BBGGRR (as the game keeps them) to opaque 0xAARRGGBB.
inline void MakeArgbTable(const uint32_t* palette, uint32_t* table) {
  for (int i = 0; i < 256; ++i) {
    const uint32_t c = palette[i];
    table[i] = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
  }
}

namespace convert_detail {

// One row at scale 1, eight indices read at a time and looked up without a loop over them.
inline void Row1(const uint8_t* src, int count, const uint32_t* table, uint32_t* dst) {
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    uint64_t v;
    std::memcpy(&v, src + x, 8);
    dst[x] = table[v & 0xFF];
    dst[x + 1] = table[(v >> 8) & 0xFF];
    dst[x + 2] = table[(v >> 16) & 0xFF];
    dst[x + 3] = table[(v >> 24) & 0xFF];
    dst[x + 4] = table[(v >> 32) & 0xFF];
    dst[x + 5] = table[(v >> 40) & 0xFF];
    dst[x + 6] = table[(v >> 48) & 0xFF];
    dst[x + 7] = table[v >> 56];
  }
  for (; x < count; ++x) dst[x] = table[src[x]];
}

// One row, every pixel repeated N times (N known to the compiler).
template <int N>
inline void RowN(const uint8_t* src, int count, const uint32_t* table, uint32_t* dst) {
  for (int x = 0; x < count; ++x, dst += N) {
    const uint32_t c = table[src[x]];
    for (int k = 0; k < N; ++k) dst[k] = c;
  }
}

inline void RowAny(const uint8_t* src, int count, const uint32_t* table, int scale, uint32_t* dst) {
  for (int x = 0; x < count; ++x, dst += scale) std::fill_n(dst, scale, table[src[x]]);
}

inline void ScaledRow(const uint8_t* src, int count, const uint32_t* table, int scale,
                      uint32_t* dst) {
  switch (scale) {
    case 1:
      return Row1(src, count, table, dst);
    case 2:
      return RowN<2>(src, count, table, dst);
    case 3:
      return RowN<3>(src, count, table, dst);
    case 4:
      return RowN<4>(src, count, table, dst);
    default:
      return RowAny(src, count, table, scale, dst);
  }
}

}  // namespace convert_detail

// Converts the columns [x0, x1) of source rows [y0, y1) (rows `pitch` bytes apart) into 32-bit
// pixels, each source pixel becoming a scale x scale block: source (x, y) lands at
// out + y * scale * outPitch bytes + x * scale pixels. One pass: each row is converted once and
// its copies below are copied from it while it is still in the cache.
inline void ConvertIndexedScaled(const uint8_t* pixels, int pitch, int x0, int y0, int x1, int y1,
                                 const uint32_t* table, int scale, uint8_t* out, int outPitch) {
  const int count = x1 - x0;
  if (count <= 0 || scale < 1) return;
  const size_t rowBytes = size_t(count) * size_t(scale) * 4;
  for (int y = y0; y < y1; ++y) {
    uint8_t* first = out + ptrdiff_t(y) * scale * outPitch + ptrdiff_t(x0) * scale * 4;
    convert_detail::ScaledRow(pixels + ptrdiff_t(y) * pitch + x0, count, table, scale,
                              reinterpret_cast<uint32_t*>(first));
    for (int k = 1; k < scale; ++k) std::memcpy(first + ptrdiff_t(k) * outPitch, first, rowBytes);
  }
}

// Converts width x height indices (rows `pitch` bytes apart) into out, width pixels per row.
inline void ConvertIndexedToArgb(const uint8_t* pixels, int pitch, int width, int height,
                                 const uint32_t* table, uint32_t* out) {
  ConvertIndexedScaled(pixels, pitch, 0, 0, width, height, table, 1,
                       reinterpret_cast<uint8_t*>(out), width * 4);
}

// The bytes [from, to) that hold every difference between a and b (n bytes each); false when
// they are equal.
inline bool ChangedSpan(const uint8_t* a, const uint8_t* b, int n, int& from, int& to) {
  if (n <= 0 || std::memcmp(a, b, size_t(n)) == 0) return false;
  from = 0;
  while (from + 8 <= n && std::memcmp(a + from, b + from, 8) == 0) from += 8;
  while (a[from] == b[from]) ++from;
  to = n;
  while (to - 8 >= from && std::memcmp(a + to - 8, b + to - 8, 8) == 0) to -= 8;
  while (a[to - 1] == b[to - 1]) --to;
  return true;
}

}  // namespace vortago

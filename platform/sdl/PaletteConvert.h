// The present path's pixel conversion: 8-bit palette indices to ARGB8888 through a 256-entry table.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vortago {

// Palette entries 0x00BBGGRR (as the game keeps them) to opaque 0xAARRGGBB.
inline void MakeArgbTable(const uint32_t* palette, uint32_t* table) {
  for (int i = 0; i < 256; ++i) {
    const uint32_t c = palette[i];
    table[i] = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
  }
}

// Converts width x height indices (rows `pitch` bytes apart) into out, width pixels per row.
inline void ConvertIndexedToArgb(const uint8_t* pixels, int pitch, int width, int height,
                                 const uint32_t* table, uint32_t* out) {
  for (int y = 0; y < height; ++y) {
    const uint8_t* src = pixels + ptrdiff_t(y) * pitch;
    uint32_t* dst = out + ptrdiff_t(y) * width;
    for (int x = 0; x < width; ++x) dst[x] = table[src[x]];
  }
}

}  // namespace vortago

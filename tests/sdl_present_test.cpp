// The present path's conversion of palette indices to ARGB pixels.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/PaletteConvert.h"

using namespace vortago;

// Palette entries are 0x00BBGGRR; the window wants 0xAARRGGBB, opaque. Row padding is skipped.
TEST(PaletteConvert, SwapsRedAndBlueAndSkipsRowPadding) {
  uint32_t palette[256] = {};
  palette[1] = 0x00332211;  // red 0x11, green 0x22, blue 0x33
  palette[2] = 0x00FFFFFF;
  uint32_t table[256];
  MakeArgbTable(palette, table);
  EXPECT_EQ(table[0], 0xFF000000u);
  EXPECT_EQ(table[1], 0xFF112233u);
  EXPECT_EQ(table[2], 0xFFFFFFFFu);

  const uint8_t pixels[] = {1, 2, 0, 9, 2, 1, 1, 9};  // two rows of three, pitch 4
  std::vector<uint32_t> out(6);
  ConvertIndexedToArgb(pixels, 4, 3, 2, table, out.data());
  EXPECT_EQ(out,
            (std::vector<uint32_t>{table[1], table[2], table[0], table[2], table[1], table[1]}));
}

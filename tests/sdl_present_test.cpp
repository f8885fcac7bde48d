// The present path's pixel work: palette indices to ARGB pixels, scaling, and the changed span.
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

// At scale n a source pixel is an n x n block; only the asked columns and rows are written. The
// rows are long enough for the eight-at-a-time path and its tail, with every index different.
TEST(PaletteConvert, ScaledConversionRepeatsPixelsInBlocks) {
  uint32_t table[256];
  for (int i = 0; i < 256; ++i) table[i] = 0x1000u + uint32_t(i);
  constexpr int kPitch = 24, kFrom = 1, kTo = 20;  // 19 columns: 8 + 8 + 3
  std::vector<uint8_t> pixels(kPitch * 2);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 37 + 5);
  for (int scale : {1, 2, 3, 4, 7}) {
    const int w = kTo * scale, h = 2 * scale;
    std::vector<uint32_t> out(size_t(w) * h, 0);
    ConvertIndexedScaled(pixels.data(), kPitch, kFrom, 0, kTo, 2, table, scale,
                         reinterpret_cast<uint8_t*>(out.data()), w * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint32_t want =
            x < kFrom * scale ? 0u : table[pixels[size_t((y / scale) * kPitch + x / scale)]];
        ASSERT_EQ(out[size_t(y) * w + x], want) << scale << ": " << x << "," << y;
      }
  }
}

TEST(PaletteConvert, ChangedSpanFindsTheFirstAndLastDifference) {
  struct Case {
    int n;
    std::vector<int> changes;
    bool changed;
    int from, to;
  };
  const Case cases[] = {
      {40, {}, false, 0, 0},    {40, {0}, true, 0, 1},      {40, {39}, true, 39, 40},
      {40, {7, 8}, true, 7, 9}, {40, {3, 30}, true, 3, 31}, {5, {2}, true, 2, 3},
      {1, {0}, true, 0, 1},     {17, {16}, true, 16, 17},   {0, {}, false, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> a(size_t(c.n), 7), b = a;
    for (int i : c.changes) b[size_t(i)] = 8;
    int from = -1, to = -1;
    EXPECT_EQ(ChangedSpan(a.data(), b.data(), c.n, from, to), c.changed) << c.n;
    if (c.changed) {
      EXPECT_EQ(from, c.from) << c.n;
      EXPECT_EQ(to, c.to) << c.n;
    }
  }
}

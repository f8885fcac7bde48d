// Whole-number scaling on the platform side: the scale that fits, the centred place, points
// across the line between the game's pixels and the screen's, and grown masks.
#include "platform/sdl/Scaling.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vortago;

TEST(Scaling, LargestWholeScaleThatFits) {
  struct Case {
    int w, h, areaW, areaH, want;
  };
  const Case cases[] = {
      {800, 608, 3840, 2160, 3},   // level 1 on a 4K desktop
      {1040, 768, 3840, 2160, 2},  // an 11 x 8 level
      {800, 608, 1024, 768, 1},    // nothing changes on a small screen
      {800, 608, 800, 608, 1},    {800, 608, 1599, 1216, 1},
      {800, 608, 1600, 1216, 2},  {100, 100, 100000, 100000, 8},  // never above 8
      {800, 608, 640, 480, 1},                                    // too large already: still 1
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitScale(c.w, c.h, c.areaW, c.areaH), c.want)
        << c.w << "x" << c.h << " in " << c.areaW << "x" << c.areaH;
}

TEST(Scaling, ScaledWindowIsCentredAsTheGameCentresItsOwn) {
  EXPECT_EQ(ScaledWindowPlace(3840, 2160, 800, 608, 3).X, 720);
  EXPECT_EQ(ScaledWindowPlace(3840, 2160, 800, 608, 3).Y, 168);
  EXPECT_EQ(ScaledWindowPlace(1024, 768, 800, 608, 1).X, 112);
  EXPECT_EQ(ScaledWindowPlace(1024, 768, 800, 608, 1).Y, 80);
  EXPECT_EQ(ScaledWindowPlace(2000, 1000, 800, 608, 2).Y, 0);  // lower than the window: the top
}

// Every screen pixel of a picture pixel's n x n block maps to it; left of and above the anchor
// are outside (negative), and back again lands on the block's first pixel.
TEST(Scaling, PointsCrossTheLineExactly) {
  for (int n : {1, 2, 3, 8}) {
    for (int game = -3; game < 10; ++game)
      for (int k = 0; k < n; ++k) {
        const int screen = 720 + (game - 720) * n + k;
        EXPECT_EQ(ToGame(screen, 720, n), game) << n << " " << game << " " << k;
      }
    EXPECT_EQ(ToScreen(ToGame(1000, 720, n), 720, n), 720 + (1000 - 720) / n * n);
  }
  EXPECT_EQ(ToGame(719, 720, 3), 719);  // one pixel left of the window is still left of it
  EXPECT_EQ(FloorDiv(-1, 3), -1);
  EXPECT_EQ(FloorDiv(-3, 3), -1);
  EXPECT_EQ(FloorDiv(-4, 3), -2);
}

TEST(Scaling, GrownMaskAndPixelsAreBlocks) {
  const std::vector<uint8_t> mask = {1, 0, 0, 1, 1, 0};  // 3 x 2
  const std::vector<uint8_t> grown = ScaleMask(mask, 3, 2, 2);
  ASSERT_EQ(grown.size(), 24u);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_EQ(grown[size_t(y) * 6 + x], mask[(y / 2) * 3 + x / 2]);
  const std::vector<uint32_t> pixels = {7, 8};
  EXPECT_EQ(ScalePixels(pixels, 2, 1, 3),
            (std::vector<uint32_t>{7, 7, 7, 8, 8, 8, 7, 7, 7, 8, 8, 8, 7, 7, 7, 8, 8, 8}));
}

// The window shape's mask: polygons filled with the non-zero winding rule at pixel centres, and
// the whole window when nothing is inside.
#include <gtest/gtest.h>

#include <numeric>

#include "platform/ShapeMask.h"

using vortago::PlatformPoint;
using vortago::RasterizePolygonMask;

namespace {

int Inside(const std::vector<uint8_t>& mask) {
  return std::accumulate(mask.begin(), mask.end(), 0);
}

bool At(const std::vector<uint8_t>& mask, int width, int x, int y) {
  return mask[size_t(y) * size_t(width) + size_t(x)] != 0;
}

}  // namespace

// A rectangle's outline keeps its right and bottom line outside, as window regions do.
TEST(ShapeMask, RectangleLeavesRightAndBottomEdgeOut) {
  const auto mask = RasterizePolygonMask({{2, 1}, {10, 1}, {10, 7}, {2, 7}}, 12, 9);
  EXPECT_EQ(Inside(mask), 8 * 6);
  EXPECT_TRUE(At(mask, 12, 2, 1));
  EXPECT_TRUE(At(mask, 12, 9, 6));
  EXPECT_FALSE(At(mask, 12, 10, 6));
  EXPECT_FALSE(At(mask, 12, 9, 7));
  EXPECT_FALSE(At(mask, 12, 1, 1));
}

// The direction of the trace does not matter.
TEST(ShapeMask, CounterClockwiseGivesTheSameMask) {
  EXPECT_EQ(RasterizePolygonMask({{2, 1}, {10, 1}, {10, 7}, {2, 7}}, 12, 9),
            RasterizePolygonMask({{2, 7}, {10, 7}, {10, 1}, {2, 1}}, 12, 9));
}

// A five-pointed star drawn in one stroke winds twice round its middle: the non-zero rule fills
// it (the even-odd rule would leave a hole).
TEST(ShapeMask, StarMiddleIsFilledByTheWindingRule) {
  const std::vector<PlatformPoint> star{{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
  const auto mask = RasterizePolygonMask(star, 100, 100);
  EXPECT_TRUE(At(mask, 100, 50, 50));
  EXPECT_TRUE(At(mask, 100, 50, 10));   // a point of the star, wound once
  EXPECT_FALSE(At(mask, 100, 50, 85));  // between two lower points
  EXPECT_FALSE(At(mask, 100, 5, 5));
}

// A loop traced the other way round inside another cancels it: a hole.
TEST(ShapeMask, OppositeInnerLoopCutsAHole) {
  const std::vector<PlatformPoint> ring{{0, 0}, {20, 0}, {20, 20}, {0, 20}, {0, 5},
                                        {5, 5}, {5, 15}, {15, 15}, {15, 5}, {0, 5}};
  const auto mask = RasterizePolygonMask(ring, 20, 20);
  EXPECT_FALSE(At(mask, 20, 10, 10));
  EXPECT_TRUE(At(mask, 20, 2, 10));
  EXPECT_TRUE(At(mask, 20, 10, 2));
  EXPECT_EQ(Inside(mask), 20 * 20 - 10 * 10);
}

// Parts of the polygon outside the window are cut off; too few points give nothing.
TEST(ShapeMask, ClipsToTheWindowAndIgnoresDegeneratePolygons) {
  const auto clipped = RasterizePolygonMask({{-5, -5}, {30, -5}, {30, 30}, {-5, 30}}, 10, 8);
  EXPECT_EQ(Inside(clipped), 10 * 8);
  EXPECT_EQ(Inside(RasterizePolygonMask({{0, 0}, {9, 9}}, 10, 10)), 0);
  EXPECT_EQ(Inside(RasterizePolygonMask({{0, 0}, {9, 0}, {4, 0}}, 10, 10)), 0);
  EXPECT_TRUE(RasterizePolygonMask({{0, 0}, {9, 0}, {9, 9}}, 0, 10).empty());
}

// The window's mask is the polygon's; with nothing inside, the whole rectangle, so that a window
// whose outline could not be traced still shows.
TEST(ShapeMask, WindowMaskKeepsTheWholeWindowWhenNothingIsInside) {
  const std::vector<PlatformPoint> square{{2, 1}, {10, 1}, {10, 7}, {2, 7}};
  EXPECT_EQ(vortago::WindowShapeMask(square, 12, 9), RasterizePolygonMask(square, 12, 9));
  for (const auto& degenerate :
       {std::vector<PlatformPoint>{}, {{0, 0}, {9, 9}}, {{0, 0}, {9, 0}, {4, 0}}})
    EXPECT_EQ(Inside(vortago::WindowShapeMask(degenerate, 10, 8)), 10 * 8);
}

// The polygon fill shared by the canvas, the window's shape and the driver's shaped pictures:
// which pixels of a row are inside, on edges, centres on edges and degenerate outlines.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "graphics/PolygonFill.h"

namespace vortago {

void PrintTo(const TSpan& s, std::ostream* os) {
  *os << "row " << s.Y << " [" << s.Left << ", " << s.Right << ")";
}

namespace {

// The same run [left, right) on rows first .. last.
std::vector<TSpan> Rows(int first, int last, int left, int right) {
  std::vector<TSpan> out;
  for (int y = first; y <= last; ++y) out.push_back({y, left, right});
  return out;
}

std::vector<TSpan> Join(std::vector<std::vector<TSpan>> parts) {
  std::vector<TSpan> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A diamond of 45-degree edges through pixel centres: every row starts on an edge (in) and ends
// on one (out).
std::vector<TSpan> Diamond() {
  std::vector<TSpan> out;
  for (int y = 0; y < 5; ++y) out.push_back({y, 4 - y, 5 + y});
  for (int y = 5; y < 10; ++y) out.push_back({y, y - 5, 14 - y});
  return out;
}

struct FillCase {
  std::string name;
  std::vector<TPoint> pts;
  int width, height;
  std::vector<TSpan> spans;
};

class PolygonFill : public testing::TestWithParam<FillCase> {};

TEST_P(PolygonFill, GivesTheRowsRuns) {
  const FillCase& c = GetParam();
  EXPECT_EQ(PolygonSpans(c.pts, c.width, c.height), c.spans);
}

// Runs read top row first, left to right; right ends exclusive.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolygonFill,
    testing::Values(
        // The outline's right column and bottom row stay outside, as in a window region.
        FillCase{"Rectangle", {{2, 1}, {10, 1}, {10, 7}, {2, 7}}, 12, 9, Rows(1, 6, 2, 10)},
        FillCase{"RectangleTracedBackwards",
                 {{2, 7}, {10, 7}, {10, 1}, {2, 1}},
                 12,
                 9,
                 Rows(1, 6, 2, 10)},
        // A notch from the bottom edge splits its rows in two runs.
        FillCase{"ConcaveNotch",
                 {{0, 0}, {9, 0}, {9, 6}, {6, 6}, {6, 2}, {3, 2}, {3, 6}, {0, 6}},
                 10,
                 8,
                 Join({Rows(0, 1, 0, 9),
                       {{2, 0, 3}, {2, 6, 9}, {3, 0, 3}, {3, 6, 9}},
                       {{4, 0, 3}, {4, 6, 9}, {5, 0, 3}, {5, 6, 9}}})},
        FillCase{
            "DiamondEdgesThroughCentres", {{5, 0}, {10, 5}, {5, 10}, {0, 5}}, 12, 12, Diamond()},
        // An inner loop wound the same way: winding 2 is inside too, one run per row.
        FillCase{"InnerLoopSameWayJoinsOneRun",
                 {{0, 0},
                  {10, 0},
                  {10, 10},
                  {0, 10},
                  {0, 3},
                  {3, 3},
                  {6, 3},
                  {6, 6},
                  {3, 6},
                  {3, 3},
                  {0, 3}},
                 12,
                 12,
                 Rows(0, 9, 0, 10)},
        // Cut to the area, however far the polygon reaches.
        FillCase{
            "ClippedToTheArea", {{-5, -5}, {30, -5}, {30, 30}, {-5, 30}}, 10, 3, Rows(0, 2, 0, 10)},
        FillCase{"WhollyOutside", {{20, 20}, {30, 20}, {30, 30}}, 10, 10, {}},
        FillCase{"TwoPoints", {{0, 0}, {9, 9}}, 10, 10, {}},
        FillCase{"ThreePointsOnARow", {{0, 0}, {9, 0}, {4, 0}}, 10, 10, {}},
        FillCase{"ThreePointsOnADiagonal", {{0, 0}, {5, 5}, {9, 9}}, 10, 10, {}},
        FillCase{"OutAndBackAlongOneLine", {{2, 2}, {8, 2}, {8, 8}, {8, 2}}, 10, 10, {}},
        FillCase{"NoArea", {{0, 0}, {9, 0}, {9, 9}}, 0, 10, {}}),
    [](const testing::TestParamInfo<FillCase>& p) { return p.param.name; });

// A centre on a sloped edge whose slope no binary fraction holds: the crossing (14.5, 21.5) of
// the edge (1, 32)-(19, 18) is found in whole numbers, so pixel 14 is inside.
TEST(PolygonFillExact, CentreOnASteepEdgeCounts) {
  const auto spans = PolygonSpans({{19, 18}, {30, 38}, {1, 32}}, 40, 40);
  ASSERT_GE(spans.size(), 4u);
  EXPECT_EQ(spans[3], (TSpan{21, 14, 21}));
}

}  // namespace
}  // namespace vortago

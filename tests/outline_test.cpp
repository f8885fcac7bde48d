// The window's shape: the outline trace on small pictures and the whole-window fallback.
#include "app/Outline.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/TestSupport.h"

using namespace vortago;

namespace {

using Points = std::vector<std::pair<int, int>>;

Points AsPairs(const std::vector<PlatformPoint>& pts) {
  Points out;
  for (const auto& p : pts) out.push_back({p.X, p.Y});
  return out;
}

// An 8-bit picture of index 0 with rectangles of other indices.
struct Picture {
  TBitmap bmp;
  Picture(int w, int h) {
    bmp.SetWidth(w);
    bmp.SetHeight(h);
    bmp.SetPixelFormat(pf8bit);
  }
  void Fill(int x1, int y1, int x2, int y2, uint8_t index) {  // inclusive corners
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) bmp.ScanLine(y)[x] = index;
  }
};

TEST(TraceOutline, RectangleClockwiseFromTheLeftmostPixelOfTheStartRow) {
  Picture p(10, 10);
  p.Fill(2, 1, 6, 5, 7);
  auto outline = TraceOutline(p.bmp, 10, 10, 3, 5000);
  ASSERT_TRUE(outline);
  // Straight runs shrink to their ends one point late, so a corner keeps its next pixel too.
  EXPECT_EQ(
      AsPairs(*outline),
      (Points{
          {2, 3}, {2, 2}, {2, 1}, {3, 1}, {6, 1}, {6, 2}, {6, 5}, {5, 5}, {2, 5}, {2, 4}, {2, 3}}));
}

TEST(TraceOutline, NotchIsFollowedAndLeftOutside) {
  Picture p(12, 10);
  p.Fill(1, 1, 9, 7, 3);
  p.Fill(4, 1, 6, 3, 0);  // a notch from the top edge, 3 wide and 3 deep
  auto outline = TraceOutline(p.bmp, 12, 10, 5, 5000);
  ASSERT_TRUE(outline);
  // Down the notch's left side, diagonally into its floor at row 4 (eight-connected), along it
  // and up the right side; no point lies in the notch.
  EXPECT_EQ(AsPairs(*outline), (Points{{1, 5}, {1, 4}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3},
                                       {4, 4}, {5, 4}, {6, 4}, {7, 3}, {7, 2}, {7, 1}, {8, 1},
                                       {9, 1}, {9, 2}, {9, 7}, {8, 7}, {1, 7}, {1, 6}, {1, 5}}));
}

TEST(TraceOutline, OnlyTheWindowPartOfTheBitmapCounts) {
  Picture p(20, 10);
  p.Fill(0, 2, 19, 9, 5);
  auto outline = TraceOutline(p.bmp, 8, 6, 3, 5000);
  ASSERT_TRUE(outline);
  for (auto [x, y] : AsPairs(*outline)) {
    EXPECT_LT(x, 8);
    EXPECT_LT(y, 6);
  }
  const Points pts = AsPairs(*outline);
  EXPECT_NE(std::find(pts.begin(), pts.end(), std::pair{7, 5}), pts.end());
}

TEST(TraceOutline, IndicesOfTheBackgroundColourAreBackground) {
  Picture p(10, 10);
  auto pal = std::make_shared<TPalette>();
  pal->Entries[9] = {0, 0, 0, 0};  // black like index 0
  pal->Entries[4] = {255, 0, 0, 0};
  p.bmp.SetPalette(pal);
  p.Fill(1, 1, 8, 8, 9);
  p.Fill(3, 3, 5, 5, 4);
  auto outline = TraceOutline(p.bmp, 10, 10, 4, 5000);
  ASSERT_TRUE(outline);
  EXPECT_EQ(outline->front().X, 3);
}

TEST(TraceOutline, NoOutlineWhenTheTraceCannotStartOrClose) {
  Picture empty(10, 10);
  EXPECT_FALSE(TraceOutline(empty.bmp, 10, 10, 3, 5000));  // nothing on the start row

  Picture dot(10, 10);
  dot.Fill(4, 3, 4, 3, 1);  // a lone pixel has no neighbour to go to
  EXPECT_FALSE(TraceOutline(dot.bmp, 10, 10, 3, 5000));

  Picture low(10, 10);
  low.Fill(1, 1, 8, 8, 1);
  EXPECT_FALSE(TraceOutline(low.bmp, 10, 10, 12, 5000));  // start row below the window

  Picture rect(10, 10);
  rect.Fill(2, 1, 6, 5, 7);
  EXPECT_FALSE(TraceOutline(rect.bmp, 10, 10, 3, 10));  // needs 11 points
  EXPECT_TRUE(TraceOutline(rect.bmp, 10, 10, 3, 11));
}

TEST(CreateWinRGN, TracesFromRow60) {
  test::GameFixture g;
  TForm1& form = *g.form;
  form.Surface = std::make_unique<TDrawSurface>();
  form.Surface->SetWidth(120);
  form.Surface->SetHeight(100);
  form.Surface->SetPixelFormat(pf8bit);
  for (int y = 10; y <= 89; ++y)
    for (int x = 5; x <= 94; ++x) form.Surface->Bitmap().ScanLine(y)[x] = 2;
  form.WinW = 100;
  form.WinH = 90;
  form.CreateWinRGN();
  ASSERT_EQ(g.plat.regionSets, 1);
  const Points pts = AsPairs(g.plat.region);
  EXPECT_EQ(pts.front(), (std::pair{5, 60}));
  EXPECT_EQ(pts.back(), (std::pair{5, 60}));
  for (auto corner : {std::pair{5, 10}, std::pair{94, 10}, std::pair{94, 89}, std::pair{5, 89}})
    EXPECT_NE(std::find(pts.begin(), pts.end(), corner), pts.end());
}

TEST(CreateWinRGN, WholeWindowWhenThereIsNoOutline) {
  test::GameFixture g;
  TForm1& form = *g.form;
  form.Surface = std::make_unique<TDrawSurface>();
  form.Surface->SetWidth(900);
  form.Surface->SetHeight(700);
  form.Surface->SetPixelFormat(pf8bit);
  form.WinW = 800;
  form.WinH = 608;
  form.CreateWinRGN();
  EXPECT_EQ(AsPairs(g.plat.region), (Points{{0, 0}, {800, 0}, {800, 608}, {0, 608}}));
}

}  // namespace

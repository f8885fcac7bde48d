// Board rendering: tile strip, background geometry, cells, the sliding tile, cars, boxes, text.
#include <tuple>
#include <vector>

#include "UiTestSupport.h"
#include "game/Tables.h"

using namespace vortago;
using vortago::test::UiFixture;

using BoardTest = UiFixture;

TEST_F(BoardTest, TileStripGetsTenTilesThenNineFramesAndSamplesItsColours) {
  TCanvas& strip = form.TileStrip->GetCanvas();
  // The two sampled points get different colours, so taking both samples from one place would fail
  // the last comparison of the two.
  strip.SetPixel(0, 0, RGB(255, 0, 0));
  strip.SetPixel(48, 23, RGB(0, 0, 255));
  form.ComposeTileStrip();
  ASSERT_EQ(sprites->calls.size(), 19u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(sprites->calls[i].n, SprTile + i);
    EXPECT_EQ(sprites->calls[i].x, 80 * i);
    EXPECT_EQ(sprites->calls[i].target, form.TileStrip.get());
  }
  // The first tile gets no frame, so frame 1 is call 10 and lies at x 80.
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(sprites->calls[9 + i].n, SprTileFrame);
    EXPECT_EQ(sprites->calls[9 + i].x, 80 * i);
  }
  // The expected value is read back from the strip, which stays right even if the canvas cannot
  // store the exact colour.
  EXPECT_EQ(form.TileColorA, strip.GetPixel(0, 0));
  EXPECT_EQ(form.TileColorB, strip.GetPixel(48, 23));
  EXPECT_NE(form.TileColorA, form.TileColorB);
  EXPECT_EQ(form.GreyColor, RGB(65, 65, 65));
}

TEST_F(BoardTest, BackgroundOfLevelOneLiesWhereTheBoardEnds) {
  form.DrawFon();
  // Column x begins at 80 * x and row y at 80 * (y - 1) + 20, so 720 is column 9, and 20 and 420
  // are rows 1 and 6.
  EXPECT_TRUE(Drew(SprTile + 4, 720, 20));   // the right road's top cell
  EXPECT_TRUE(Drew(SprTile + 5, 720, 420));  // and its bottom cell
  EXPECT_TRUE(Drew(SprTile + 7, 0, 20));     // the left road's top cell
  EXPECT_TRUE(Drew(SprFinish, 16, 461));
  for (int i = 0; i <= 10; ++i) EXPECT_TRUE(Drew(SprTile, 80 * i, 500)) << i;
  EXPECT_EQ(CallsOf(SprEdgeH).size(), size_t(25 + 26));                // top edge one piece shorter
  // The division is a whole-number one: 608 / 30 = 20, less 3 is 17 frame pieces, which with the
  // road's 16 makes 33.
  EXPECT_EQ(CallsOf(SprFrameLeft).size(), size_t(16 + 608 / 30 - 3));  // the road's and the frame's
  EXPECT_EQ(CallsOf(SprStatusBack).size(), 13u);
  EXPECT_TRUE(Drew(SprCaptionButtons, 740, 0));  // menu items 7 and 8
}

// Every piece of the level-one background, step by step. A loop lays `count` pieces from (x, y) by
// (dx, dy); a group of loops drawn side by side in one pass may come in any order within the group.
TEST_F(BoardTest, BackgroundStepsInOrderWithEveryPiece) {
  struct Loop {
    int n, x, y, dx, dy, count;
  };
  // Turns the loops into a flat list of sprite number and position in drawing order. A single
  // piece has count 1 and no step.
  const auto calls = [](std::initializer_list<Loop> loops) {
    std::vector<std::tuple<int, int, int>> out;
    for (const Loop& l : loops)
      for (int i = 0; i < l.count; ++i) out.emplace_back(l.n, l.x + l.dx * i, l.y + l.dy * i);
    return out;
  };
  // The flag says whether the order inside a group is free. Negative steps matter where it is not:
  // the right road's edge runs from y 419 up to 19, and the board's bottom edge from right to
  // left.
  const std::vector<std::pair<std::vector<std::tuple<int, int, int>>, bool>> groups = {
      {calls({{SprTopBar, 0, 0, 80, 0, 11}}), false},
      {calls({{SprTile + 7, 0, 20, 0, 0, 1},
              {SprTile + 2, 0, 100, 0, 80, 5},
              {SprLeftRoadEdge, 78, 19, 0, 80, 6},
              {SprFrameLeft, 0, 61, 0, 30, 16},
              {SprFrameTopLeft, 0, 0, 0, 0, 1},
              {SprFinish, 16, 461, 0, 0, 1}}),
       false},
      {calls({{SprTile + 4, 720, 20, 0, 0, 1},
              {SprTile + 2, 720, 100, 0, 80, 4},
              {SprTile + 5, 720, 420, 0, 0, 1},
              {SprRightRoadEdge, 720, 419, 0, -80, 6},
              {SprFrameRight, 784, 61, 0, 30, 16},
              {SprFrameTopRight, 784, 0, 0, 0, 1}}),
       false},
      {calls({{SprTile, 0, 500, 80, 0, 11},
              {SprTopBar, 0, 578, 80, 0, 11},
              {SprCornerArtLeft, 22, 502, 0, 0, 1},
              {SprCornerArtRight, 635, 500, 0, 0, 1},
              {SprBoardTopEdge, 78, 18, 80, 0, 8},
              {SprBoardBottomEdge, 638, 500, -80, 0, 8},
              {SprStatusBack, 270, 508, 20, 0, 13},
              {SprStatusLeft, 180, 508, 0, 0, 1},
              {SprStatusRight, 530, 508, 0, 0, 1}}),
       false},
      {calls({{SprPanelFill, 190, 534, 30, 0, 14}, {SprDark, 190, 564, 30, 0, 14}}), true},
      {calls({{SprDashLeft, 180, 534, 0, 0, 1},
              {SprDashRight, 610, 534, 0, 0, 1},
              {SprDashLeft, 180, 564, 0, 0, 1},
              {SprDashRight, 610, 564, 0, 0, 1},
              {SprDashLeft, 180, 578, 0, 0, 1},
              {SprDashRight, 610, 578, 0, 0, 1}}),
       false},
      {calls({{SprEdgeH, 16, 0, 30, 0, 25}, {SprEdgeH, 16, 600, 30, 0, 26}}), false},
      {calls({{SprFrameLeft, 0, 61, 0, 30, 17}, {SprFrameRight, 784, 61, 0, 30, 17}}), true},
      {calls({{SprFrameBottomLeft, 0, 547, 0, 0, 1}, {SprFrameBottomRight, 784, 547, 0, 0, 1}}),
       false},
  };
  form.DrawFon();
  size_t at = 0;
  for (size_t g = 0; g < groups.size(); ++g) {
    const auto& [want, anyOrder] = groups[g];
    // This has to stop the test, as the loop below would otherwise read past the end of the
    // recorded calls.
    ASSERT_LE(at + want.size(), sprites->calls.size()) << "group " << g;
    std::vector<std::tuple<int, int, int>> got;
    for (size_t i = 0; i < want.size(); ++i) {
      const auto& c = sprites->calls[at + i];
      got.emplace_back(c.n, c.x, c.y);
    }
    auto expected = want;
    // Sorting both lists drops the order but still catches a missing, extra or misplaced piece,
    // duplicates included.
    if (anyOrder) {
      std::sort(got.begin(), got.end());
      std::sort(expected.begin(), expected.end());
    }
    EXPECT_EQ(got, expected) << "group " << g;
    // The position moves on even after a mismatch, so one wrong piece does not make all later
    // groups fail as well.
    at += want.size();
  }
  // then only the menu items
  for (; at < sprites->calls.size(); ++at)
    EXPECT_GE(sprites->calls[at].n, SprSoundOff) << "call " << at;
}

TEST_F(BoardTest, EmptyCellIsFourDarkSquaresWhenNothingSlides) {
  // The first index is the column as it stands, the second is the row less one.
  form.Game.Mas[3][1].Kind = 0;  // cell (3, 2)
  // An old and a new empty place that are equal mean that no tile is sliding.
  form.Game.HoleX = form.Game.HoleNewX = 3;
  form.Game.HoleY = form.Game.HoleNewY = 2;
  form.DrawMas();
  const auto dark = CallsOf(SprDark);
  ASSERT_EQ(dark.size(), 4u);
  // The cell starts at (240, 100), and its 40-pixel quarters are drawn clockwise from the top
  // left.
  const int expected[4][2] = {{240, 100}, {280, 100}, {280, 140}, {240, 140}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(dark[i].x, expected[i][0]);
    EXPECT_EQ(dark[i].y, expected[i][1]);
  }
  // The board has 8 columns and 6 rows, and all but the empty cell draw this sprite: 48 - 1.
  EXPECT_EQ(CallsOf(SprTile).size(), 47u);
}

TEST_F(BoardTest, SlidingTileIsDrawnOverBothCellsAndTheEmptyCellLeavesIt) {
  // the tile of (2, 1) has just moved left into (1, 1); (2, 1) is the new empty place
  form.Game.Mas[2][0].Kind = 0;
  form.Game.HoleX = 1, form.Game.HoleY = 1, form.Game.HoleNewX = 2, form.Game.HoleNewY = 1;
  // The offset counts from the cell the tile is moving into: 80 + 60 puts it at x 140, with 60
  // pixels still to go.
  form.Game.SlideDX = 60;
  form.DrawMas();
  const auto dark = CallsOf(SprDark);
  // Both cells get their four dark squares first, (1, 1) at x 80 and then (2, 1) at x 160.
  ASSERT_EQ(dark.size(), 8u);
  EXPECT_EQ(dark[0].x, 80);
  EXPECT_EQ(dark[4].x, 160);
  // the tile at its offset is the last thing drawn in the first row's first two cells
  auto it = std::find_if(sprites->calls.begin(), sprites->calls.end(),
                         [](const auto& c) { return c.n == SprTile && c.x == 140 && c.y == 20; });
  // The tile has to be found first, because the loop below starts by stepping past it.
  ASSERT_NE(it, sprites->calls.end());
  for (++it; it != sprites->calls.end(); ++it) {
    // The tile covers x 140 to 219 and so reaches into cell (2, 1). A sprite placed there later
    // would cut off its right part.
    const bool inEmptyCell = it->y == 20 && it->x >= 160 && it->x < 240;
    EXPECT_FALSE(inEmptyCell) << "cell (2, 1) must draw nothing during the slide";
  }
}

TEST_F(BoardTest, RoadTileIsAnOpaqueCopyFromTheStrip) {
  TCanvas& strip = form.TileStrip->GetCanvas();
  strip.Brush.Style = TBrushStyle::bsSolid;
  strip.Brush.Color = RGB(255, 0, 0);
  // The picture of kind k begins at 80 * (k - 1) in the strip, which is 160 for kind 3.
  strip.FillRect({160, 0, 240, 80});  // kind 3's picture
  form.Game.Mas[4][2].Kind = 3;       // cell (4, 3) at (320, 180)
  form.DrawMasXY(4, 3, 320, 180);
  // The picture comes straight from the strip's pixels, so no sprite may be recorded.
  EXPECT_TRUE(sprites->calls.empty());
  EXPECT_EQ(CountColour(RGB(255, 0, 0), 320, 180, 400, 260), 80 * 80);
  // Looking one pixel further on each side finds the same number, so the copy does not spill over
  // the cell.
  EXPECT_EQ(CountColour(RGB(255, 0, 0), 319, 179, 401, 261), 80 * 80);
}

TEST_F(BoardTest, CellObjectsInSlotOrderAndTheWavingFlag) {
  TCell& cell = form.Game.Mas[1][0];
  cell.ObjKind[0] = okDecor1, cell.ObjX[0] = 5, cell.ObjY[0] = 6;
  // An ObjX of 0 marks the slot as empty, even though a kind is set.
  cell.ObjKind[1] = okDecor0, cell.ObjX[1] = 0;  // an empty slot
  cell.ObjKind[2] = okFlag2, cell.ObjX[2] = 40, cell.ObjY[2] = 28;
  form.Game.FlagFrame = 3;
  form.DrawMasXY(1, 1, 80, 20);
  // Two calls come before the objects, then one for the decor and two for the flag; the empty slot
  // adds none.
  ASSERT_EQ(sprites->calls.size(), 5u);
  EXPECT_EQ(sprites->calls[2].n, SprDecor1);
  EXPECT_EQ(sprites->calls[3].n, SprFlagPole);
  // The pole stands two pixels left of the slot's x of 40.
  EXPECT_EQ(sprites->calls[3].x, 80 + 38);
  // FlagFrame is added to the flag's first sprite number and so picks the picture of the wave.
  EXPECT_EQ(sprites->calls[4].n, SprFlag2 + 3);
  EXPECT_EQ(sprites->calls[4].y, 20 + 28);
}

TEST_F(BoardTest, RightRoadShowsOnlyTheGameObjectsOfItsCells) {
  TCell& cell = form.Game.Mas[9][2];  // (9, 3)
  cell.ObjKind[0] = okDecor0, cell.ObjX[0] = 5, cell.ObjY[0] = 5;
  cell.ObjKind[2] = okFuel, cell.ObjX[2] = 30, cell.ObjY[2] = 20;
  form.DrawRightRoad();
  // Cell (9, 3) starts at (720, 180), and the object's offset (30, 20) leads to (750, 200).
  EXPECT_TRUE(Drew(SprFuel, 750, 200));
  EXPECT_TRUE(CallsOf(SprDecor0).empty());
}

TEST_F(BoardTest, CarWithoutAPathIsNotDrawn) {
  form.Game.Car[1] = TCar{10, 4, 3, 3, 0, 2, 0, 0, 0};  // up, then down: no path
  form.DrawCar();
  EXPECT_TRUE(sprites->calls.empty());
}

TEST_F(BoardTest, CarFollowsItsPathForwardsAndBackwards) {
  // The first four values are the step, the sprite offset, the column and the row; the next two
  // are the directions that choose the path.
  form.Game.Car[1] = TCar{10, 4, 3, 3, 0, 1, 0, 0, 0};  // path 3
  form.Game.Car[2] = TCar{10, 5, 4, 2, 1, 0, 0, 0, 0};  // path -5, run backwards
  form.DrawCar();
  ASSERT_EQ(sprites->calls.size(), 2u);
  EXPECT_EQ(sprites->calls[0].n, SprCar1 + 4);
  EXPECT_EQ(sprites->calls[0].x, 240 + PathX[3][10]);
  EXPECT_EQ(sprites->calls[0].y, 180 + PathY[3][10]);
  EXPECT_EQ(sprites->calls[1].n, SprCar2 + 5);
  // A path has 40 points. Run backwards, step 10 reads point 39 - 10 = 29 of path 5.
  EXPECT_EQ(sprites->calls[1].x, 320 + PathX[5][29]);
  EXPECT_EQ(sprites->calls[1].y, 100 + PathY[5][29]);
}

// Near the top edge a car stops short and never reaches above the window, where it would not be
// drawn at all (car 1 at step 37 stands at y 0, not -2).
TEST_F(BoardTest, CarLeavingTheTopRowStopsShort) {
  struct Case {
    // In row 1 car 1 stops at point 37 and car 2 at point 36. Smaller steps stay as they are, and
    // row 2 has no such limit.
    int car, step, row, index;
  } cases[] = {{1, 39, 1, 37}, {1, 37, 1, 37}, {1, 39, 2, 39},
               {2, 39, 1, 36}, {2, 36, 1, 36}, {2, 35, 1, 35}};
  for (const Case& c : cases) {
    sprites->calls.clear();
    // Heading 16 keeps a car from being drawn. Both are hidden first and then the one under test
    // is overwritten, so exactly one call is expected.
    form.Game.Car[1].Heading = form.Game.Car[2].Heading = 16;
    form.Game.Car[c.car] = TCar{uint8_t(c.step), 0, 3, uint8_t(c.row), 0, 0, 0, 0, 0};  // path 1
    form.DrawCar();
    ASSERT_EQ(sprites->calls.size(), 1u);
    // 80 * row - 60 is the top of the row, 20 for row 1, and the result is never allowed below 0.
    EXPECT_EQ(sprites->calls[0].y, std::max(0, 80 * c.row - 60 + PathY[1][c.index]))
        << "car " << c.car << " step " << c.step << " row " << c.row;
  }
}

TEST_F(BoardTest, CarInTheTopLeftCellRedrawsTheLeftRoadAroundIt) {
  form.Game.Car[1] = TCar{5, 0, 1, 1, 0, 0, 0, 0, 0};
  form.DrawCar();
  const auto& calls = sprites->calls;
  ASSERT_GE(calls.size(), 3u);
  // The order matters: the road would paint over the car if it came later, and the finish has to
  // lie on top of the car.
  EXPECT_EQ(calls[calls.size() - 2].n, SprCar1);
  EXPECT_EQ(calls.back().n, SprFinish);
  EXPECT_EQ(CallsOf(SprFinish).size(), 2u);  // once with the road, once over the car
  EXPECT_EQ(calls[0].n, SprTile + 7);
}

TEST_F(BoardTest, CentredBoxLeftEdgeOnAnEightHundredWideWindow) {
  for (int columns : {6, 16, 20}) {
    sprites->calls.clear();
    form.DrawWin(0, 250, columns, 2);
    ASSERT_FALSE(sprites->calls.empty());
    EXPECT_EQ(sprites->calls[0].n, SprPanelTopLeft);
    // The box is 30 pixels per column plus a 16-pixel border on each side. Half of that taken from
    // 400 leaves 384 - 15 * columns, for example 294 for 6 columns.
    EXPECT_EQ(sprites->calls[0].x, 384 - 15 * columns);
    EXPECT_TRUE(Drew(SprPanelTopRight, 384 - 15 * columns + 30 * columns + 16, 250));
    // For two rows the bottom corner starts at y 265, only 15 pixels below the top one.
    EXPECT_TRUE(Drew(SprPanelBottomLeft, 384 - 15 * columns, 250 + 16 + 60 - 61));
    EXPECT_EQ(CallsOf(SprPanelFill).size(), size_t(2 * columns));
    EXPECT_TRUE(CallsOf(SprEdgeLeft).empty());  // two rows need no side pieces
  }
}

TEST_F(BoardTest, ShadowTextDrawsTheShadowOnePixelDownRight) {
  if (!TextRenders()) GTEST_SKIP() << "no font renderer";
  // A solid brush fills the whole cell of a text, so the text drawn second would wipe out the
  // first.
  canvas().Brush.Style = TBrushStyle::bsClear;
  canvas().Font.Size = 12;
  form.ShadowText(100, 100, RGB(255, 0, 0), "I");
  // 1000 lies beyond the searched area and means that the colour was not found; without any blue
  // the last check fails too.
  int redLeft = 1000, blueLeft = 1000;
  for (int y = 95; y < 130; ++y)
    for (int x = 95; x < 130; ++x) {
      if (Pixel(x, y) == Shown(RGB(255, 0, 0))) redLeft = std::min(redLeft, x);
      if (Pixel(x, y) == Shown(RGB(0, 0, 255))) blueLeft = std::min(blueLeft, x);
    }
  ASSERT_LT(redLeft, 1000);
  // The shadow also lies one pixel lower, so its left column still shows in the row below the
  // letter even where the red stem covers the rest.
  EXPECT_EQ(blueLeft, redLeft + 1);
}

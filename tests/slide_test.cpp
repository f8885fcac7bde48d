// Sliding a tile into the empty place, the slide animation, and turning a tile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "TestSupport.h"
#include "game/Tables.h"

using namespace vortago;
using vortago::test::CaseName;
using vortago::test::GameFixture;

namespace {

// A 3 x 3 board whose every cell is told apart by its bytes; the empty place in the middle.
class SlideTest : public ::testing::Test {
 protected:
  GameFixture g;
  TForm1& f;

  SlideTest() : f(g.Create()) {
    f.NewGame(1);
    f.Game.Cols = f.Game.Rows = 3;
    for (int x = 0; x <= 4; ++x)
      for (int y = 1; y <= 3; ++y) {
        TCell& c = *f.Game.MasAt(x, y);
        c = TCell{uint8_t(2 + (x + y) % 9),
                  {1, 0, okFuel},
                  {uint8_t(x + 2), 0, 30},
                  {uint8_t(y + 2), 0, 20}};
      }
    f.Game.MasAt(2, 2)->Kind = 0;
    f.Game.HoleX = f.Game.HoleNewX = 2;
    f.Game.HoleY = f.Game.HoleNewY = 2;
  }

  static bool Same(const TCell& a, const TCell& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
};

struct MoveCase {
  int d;
  int tileX, tileY;  // the tile that moves
  int dx, dy;        // the offset it is first drawn at
  std::string Name() const {
    static const char* const kDirections[4] = {"Up", "Right", "Down", "Left"};
    return kDirections[d];
  }
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.Name(); }

class MoveMasCase : public SlideTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveMasCase, ExchangesTheWholeCellsAndStartsTheSlide) {
  const MoveCase& mc = GetParam();
  const TCell tile = *f.Game.MasAt(mc.tileX, mc.tileY);
  const TCell hole = *f.Game.MasAt(2, 2);
  f.Game.MoveMas(mc.d);
  EXPECT_TRUE(Same(*f.Game.MasAt(2, 2), tile));
  EXPECT_TRUE(Same(*f.Game.MasAt(mc.tileX, mc.tileY), hole));
  EXPECT_EQ(f.Game.HoleNewX, mc.tileX);
  EXPECT_EQ(f.Game.HoleNewY, mc.tileY);
  EXPECT_EQ(f.Game.HoleX, 2);  // the old empty place until the slide ends
  EXPECT_EQ(f.Game.HoleY, 2);
  EXPECT_EQ(f.Game.SlideDX, mc.dx);
  EXPECT_EQ(f.Game.SlideDY, mc.dy);
}

INSTANTIATE_TEST_SUITE_P(Directions, MoveMasCase,
                         ::testing::Values(MoveCase{3, 3, 2, 60, 0}, MoveCase{1, 1, 2, -60, 0},
                                           MoveCase{0, 2, 3, 0, 60}, MoveCase{2, 2, 1, 0, -60}),
                         CaseName<MoveCase>);

TEST_F(SlideTest, AnimationShowsSixtyFortyTwentyThenTheTileInPlace) {
  for (int d : {3, 0, 1, 2}) {
    f.Game.MoveMas(d);
    const int newX = f.Game.HoleNewX, newY = f.Game.HoleNewY;
    std::vector<int> shown;
    for (int tick = 0; tick < 4; ++tick) {
      shown.push_back(std::abs(f.Game.SlideDX + f.Game.SlideDY));
      EXPECT_EQ(f.Game.HoleX == newX && f.Game.HoleY == newY, tick == 3) << "tick " << tick;
      f.Game.AdvanceSlide();
    }
    EXPECT_EQ(shown, (std::vector<int>{60, 40, 20, 0}));
    EXPECT_FALSE(f.Game.SlideRunning());
    EXPECT_EQ(f.Game.HoleX, newX);
    EXPECT_EQ(f.Game.HoleY, newY);
  }
}

TEST_F(SlideTest, HoleMovesOnlyWhenTheOffsetReachesZero) {
  f.Game.MoveMas(3);
  f.Game.AdvanceSlide();
  f.Game.AdvanceSlide();
  EXPECT_EQ(f.Game.SlideDX, 20);
  EXPECT_EQ(f.Game.HoleX, 2);
  f.Game.AdvanceSlide();
  EXPECT_EQ(f.Game.SlideDX, 0);
  EXPECT_EQ(f.Game.HoleX, 3);
  f.Game.AdvanceSlide();  // no slide: nothing changes
  EXPECT_EQ(f.Game.HoleX, 3);
  EXPECT_EQ(f.Game.SlideDX, 0);
  EXPECT_EQ(f.Game.SlideDY, 0);
}

TEST_F(SlideTest, NeverTakesATileFromOutsideTheBoard) {
  f.Game.MasAt(2, 2)->Kind = 2;
  f.Game.MasAt(1, 1)->Kind = 0;
  f.Game.HoleX = f.Game.HoleNewX = f.Game.HoleY = f.Game.HoleNewY = 1;
  const TCell corner = *f.Game.MasAt(0, 1);
  const TCell above = *f.Game.MasAt(1, 1);
  f.Game.MoveMas(1);  // the left road column would come in
  f.Game.MoveMas(2);  // nothing above row 1
  EXPECT_TRUE(Same(*f.Game.MasAt(0, 1), corner));
  EXPECT_TRUE(Same(*f.Game.MasAt(1, 1), above));
  EXPECT_FALSE(f.Game.SlideRunning());
  EXPECT_EQ(f.Game.HoleNewX, 1);
}

TEST_F(SlideTest, TurnFollowsTheQuarterTurnTable) {
  const int after[11] = {0, 1, 3, 2, 4, 6, 7, 8, 5, 10, 9};
  for (int kind = 1; kind <= 10; ++kind) {
    f.Game.MasAt(1, 1)->Kind = uint8_t(kind);
    f.Game.TurnTile(1, 1);
    EXPECT_EQ(f.Game.MasAt(1, 1)->Kind, after[kind]) << kind;
  }
}

TEST_F(SlideTest, FourTurnsBringEveryRoadBack) {
  for (int kind = 1; kind <= 10; ++kind) {
    f.Game.MasAt(1, 1)->Kind = uint8_t(kind);
    for (int i = 0; i < 4; ++i) f.Game.TurnTile(1, 1);
    EXPECT_EQ(f.Game.MasAt(1, 1)->Kind, kind);
  }
}

TEST_F(SlideTest, TurnedPlainTileKeepsItsKindButTurnsItsDecorations) {
  for (uint8_t kind : {1, 4}) {
    TCell& c = *f.Game.MasAt(1, 1);
    c = TCell{kind, {0, 1, okStop}, {10, 50, 28}, {20, 30, 28}};
    g.plat.audio.played.clear();
    std::memset(f.SoundBusy, 0, sizeof f.SoundBusy);
    f.Game.TurnTile(1, 1);
    f.RunGameEvents();
    EXPECT_EQ(c.Kind, kind);
    EXPECT_EQ(c.ObjX[0], 50);  // (10, 20) -> (70 - 20, 10)
    EXPECT_EQ(c.ObjY[0], 10);
    EXPECT_EQ(c.ObjX[1], 40);  // (50, 30) -> (40, 50)
    EXPECT_EQ(c.ObjY[1], 50);
    EXPECT_EQ(c.ObjX[2], 28);  // the game object keeps its place
    EXPECT_EQ(c.ObjY[2], 28);
    EXPECT_EQ(g.plat.audio.played, (std::vector<int>{8}));
  }
}

TEST_F(SlideTest, AnEmptyDecorationSlotStaysEmpty) {
  TCell& c = *f.Game.MasAt(1, 1);
  c = TCell{2, {0, 0, 0}, {0, 0, 0}, {40, 70, 0}};
  f.Game.TurnTile(1, 1);
  EXPECT_EQ(c.ObjX[0], 0);
  EXPECT_EQ(c.ObjX[1], 0);
}

// A turn puts a decoration at (70 - y, x); only the two at the bottom edge, whose x would be 0
// (an empty slot) or -1, are kept at the tile's left edge.
struct EdgeCase {
  uint8_t x, y, newX, newY;
};

TEST_F(SlideTest, TurnedDecorationStaysInsideItsTile) {
  const EdgeCase cases[] = {
      {30, 70, 1, 30},                   // x would be 0 and empty the slot
      {30, 71, 1, 30},                   // x would be -1
      {30, 69, 1, 30}, {61, 2, 68, 61},  // near the top edge it goes to the right edge
      {2, 9, 61, 2},
  };
  for (const EdgeCase& e : cases) {
    TCell& c = *f.Game.MasAt(1, 1);
    c = TCell{3, {1, 0, 0}, {e.x, 0, 0}, {e.y, 0, 0}};
    f.Game.TurnTile(1, 1);
    EXPECT_EQ(c.ObjX[0], e.newX) << int(e.x) << "," << int(e.y);
    EXPECT_EQ(c.ObjY[0], e.newY) << int(e.x) << "," << int(e.y);
  }
}

TEST_F(SlideTest, FourTurnsBringADecorationBackAndNeverEmptyItsSlot) {
  for (int x = 2; x <= 61; ++x)
    for (int y = 2; y <= 71; ++y) {
      TCell& c = *f.Game.MasAt(1, 1);
      c = TCell{2, {0, 0, 0}, {uint8_t(x), 0, 0}, {uint8_t(y), 0, 0}};
      for (int i = 0; i < 4; ++i) {
        f.Game.TurnTile(1, 1);
        ASSERT_GE(c.ObjX[0], 1);
        ASSERT_LE(c.ObjX[0], 69);
        ASSERT_LE(c.ObjY[0], 71);
      }
      ASSERT_EQ(c.ObjX[0], x);
      ASSERT_EQ(c.ObjY[0], std::min(y, 69));  // the two bottom-edge rows come back one higher
    }
}

}  // namespace

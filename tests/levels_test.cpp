// Level generation: the random draws, the board recipe of a level, cut-down boards and the start
// of a level (score, fuel, mode, timer).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "TestSupport.h"
#include "game/Tables.h"

using namespace vortago;
using vortago::test::CaseName;
using vortago::test::GameFixture;

namespace {

// How many cells of each tile kind the board columns 1..Cols hold.
std::array<int, 11> CountKinds(const TForm1& f) {
  // Kind indexes the array directly, so it must stay within 0..10: kind 0 is the empty place, 1
  // plain, 2..10 road.
  std::array<int, 11> n{};
  // Columns 0 and Cols+1 are left out because their tiles are fixed road and would spoil the
  // shares.
  for (int x = 1; x <= f.Game.Cols; ++x)
    for (int y = 1; y <= f.Game.Rows; ++y) ++n[f.Game.MasAt(x, y)->Kind];
  return n;
}

// Builds a board of the given level and size from a seed.
void Generate(TForm1& f, int level, int cols, int rows, uint64_t seed) {
  f.Game.Level = level;
  f.Game.Cols = cols;
  f.Game.Rows = rows;
  // Seeding comes right before CreateMas, so the board depends on the arguments alone and not on
  // draws made earlier. The size is passed apart from the level so that cut-down boards can be
  // built.
  f.Game.SeedRandom(seed);
  f.Game.CreateMas();
}

// Calls fn(x, y, cell) for every cell of columns 0..Cols+1 that holds a game object.
template <class Fn>
void ForEachObject(const TForm1& f, Fn fn) {
  for (int x = 0; x <= f.Game.Cols + 1; ++x)
    for (int y = 1; y <= f.Game.Rows; ++y) {
      const TCell& c = *f.Game.MasAt(x, y);
      // Slot 3 (index 2) holds the game object and a zero ObjX marks a slot as empty; slots 1 and
      // 2 hold only decorations.
      if (c.ObjX[2] != 0) fn(x, y, c);
    }
}

}  // namespace

TEST(Rand, StaysInRangeAndReachesEveryValue) {
  GameFixture g;
  TForm1& f = *g.form;
  f.Game.SeedRandom(7);
  std::set<int> seen;
  // With a fixed seed the outcome is repeatable, and 600 draws over six values leave practically
  // no chance of missing one.
  for (int i = 0; i < 600; ++i) {
    const int v = f.Game.Rand(6);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 6);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 6u);
  // A range without a choice must give 0 instead of dividing by zero or going negative.
  for (int n : {1, 0, -5}) EXPECT_EQ(f.Game.Rand(n), 0) << n;
}

TEST(Rand, SameSeedSameDraws) {
  GameFixture g;
  TForm1& f = *g.form;
  f.Game.SeedRandom(99);
  std::vector<int> a, b;
  for (int i = 0; i < 50; ++i) a.push_back(f.Game.Rand(1000));
  f.Game.SeedRandom(99);
  for (int i = 0; i < 50; ++i) b.push_back(f.Game.Rand(1000));
  EXPECT_EQ(a, b);
}

TEST(MasAt, AddressesColumnsThenRowsAndRefusesOutside) {
  GameFixture g;
  TForm1& f = *g.form;
  // Columns count from 0 and rows from 1, so (x, y) is stored at Mas[x][y - 1].
  EXPECT_EQ(f.Game.MasAt(3, 2), &f.Game.Mas[3][1]);
  EXPECT_EQ(f.Game.MasAt(12, 8), &f.Game.Mas[12][7]);
  EXPECT_EQ(f.Game.MasAt(0, 1), &f.Game.Mas[0][0]);
  // The limits are those of the whole array, columns 0..12 and rows 1..8; each pair here breaks
  // one of them.
  for (auto [x, y] : {std::pair{-1, 1}, {13, 1}, {0, 0}, {0, 9}, {255, 3}})
    EXPECT_EQ(f.Game.MasAt(x, y), nullptr) << x << "," << y;
}

// Road tiles come from the level's shares, rounded half to even; cell (1, 1), whatever it drew,
// is emptied at the end, so one road kind may be one short or there is one plain tile less.
struct RecipeCase {
  int level, cols, rows;
  std::array<int, 9> roads;  // kinds 2..10
  int plain;
  std::string Name() const { return "Level" + std::to_string(level); }
};
// GoogleTest prints the parameter through this function, found by its name and signature, instead
// of dumping its bytes.
void PrintTo(const RecipeCase& c, std::ostream* os) { *os << c.Name(); }

class LevelRecipe : public ::testing::TestWithParam<RecipeCase> {};

TEST_P(LevelRecipe, PlacesTheLevelsShareOfEveryRoadKind) {
  const RecipeCase& rc = GetParam();
  GameFixture g;
  TForm1& f = g.Create();
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Generate(f, rc.level, rc.cols, rc.rows, seed);
    const auto n = CountKinds(f);
    EXPECT_EQ(n[0], 1);
    int shortKinds = 0;
    for (int k = 2; k <= 10; ++k) {
      // Index 0 of roads stands for kind 2, hence k - 2. Only the emptied corner can take a tile
      // away, so at most one kind is short, and by one.
      const int missing = rc.roads[k - 2] - n[k];
      ASSERT_TRUE(missing == 0 || missing == 1) << "kind " << k << " seed " << seed;
      shortKinds += missing;
    }
    ASSERT_LE(shortKinds, 1);
    // Level 1 expects 44 roads and 4 plain tiles. If the corner drew a road, 43 roads and 4 plain
    // remain; if it drew plain, 44 roads and 3 plain.
    EXPECT_EQ(n[1], rc.plain - (shortKinds == 0 ? 1 : 0)) << "seed " << seed;
  }
}

// In each row the nine road counts and the plain count add up to the cells of the board: 44 + 4 =
// 48, 68 + 2 = 70, 45 + 3 = 48.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelRecipe,
    ::testing::Values(RecipeCase{1, 8, 6, {5, 5, 6, 4, 4, 4, 4, 6, 6}, 4},       // 44 of 48 cells
                      RecipeCase{16, 10, 7, {0, 0, 32, 0, 0, 0, 0, 18, 18}, 2},  // 31.5 -> 32
                      RecipeCase{2, 8, 6, {7, 7, 5, 4, 4, 4, 4, 5, 5}, 3}),      // 7.2, 4.8, 3.84
    CaseName<RecipeCase>);

TEST(CreateMas, FullLevel5HasNoRoomLeftSoEightRoadsBecomePlain) {
  GameFixture g;
  TForm1& f = g.Create();
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    Generate(f, 5, 9, 6, seed);
    const auto n = CountKinds(f);
    // The count is exact for every seed: the swaps to plain pass over the corner, so emptying it
    // takes a road and never one of the eight.
    EXPECT_EQ(n[1], 8) << seed;
    EXPECT_EQ(n[0], 1);
  }
}

TEST(CreateMas, EmptyPlaceIsTheTopLeftCellWithNothingOnIt) {
  GameFixture g;
  TForm1& f = g.Create();
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    // Seeds 1..30 take the level from 2 up to 20 and then from 1 to 11, so every level is built at
    // its full size.
    Generate(f, 1 + int(seed % 20), LevelTab[1 + seed % 20].Cols, LevelTab[1 + seed % 20].Rows,
             seed);
    const TCell& hole = *f.Game.MasAt(1, 1);
    EXPECT_EQ(hole.Kind, 0);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(hole.ObjX[s], 0) << "slot " << s + 1;
    EXPECT_EQ(f.Game.HoleX, 1);
    EXPECT_EQ(f.Game.HoleY, 1);
    EXPECT_EQ(f.Game.HoleNewX, 1);
    EXPECT_EQ(f.Game.HoleNewY, 1);
  }
}

TEST(CreateMas, RoadColumnsAreFixed) {
  GameFixture g;
  TForm1& f = g.Create();
  Generate(f, 9, 11, 8, 5);
  for (int y = 1; y <= 8; ++y) {
    // Kind 3 fills both outer columns except at three ends: top left 8, top right 5, bottom right
    // 6. The bottom of column 0 stays 3.
    EXPECT_EQ(f.Game.MasAt(0, y)->Kind, y == 1 ? 8 : 3) << y;
    EXPECT_EQ(f.Game.MasAt(12, y)->Kind, y == 1 ? 5 : y == 8 ? 6 : 3) << y;
  }
}

TEST(CreateMas, ObjectsLieOnRoadsNeverInColumnZeroNorTopLeftAndFlagsAreCounted) {
  GameFixture g;
  TForm1& f = g.Create();
  // Gathered over all the seeds, since a single board may well have nothing in its right column.
  bool rightColumnUsed = false;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    const int level = 1 + int(seed % 20);
    Generate(f, level, LevelTab[level].Cols, LevelTab[level].Rows, seed);
    int flags[2] = {0, 0};
    int others = 0;
    ForEachObject(f, [&](int x, int y, const TCell& c) {
      EXPECT_GT(x, 0);
      EXPECT_FALSE(x == 1 && y == 1);
      EXPECT_GE(c.Kind, 2);
      EXPECT_EQ(c.ObjX[2], ObjOffsetX[c.ObjKind[2]]);
      EXPECT_EQ(c.ObjY[2], ObjOffsetY[c.ObjKind[2]]);
      if (x == f.Game.Cols + 1) rightColumnUsed = true;
      if (c.ObjKind[2] == okFlag1) ++flags[0];
      if (c.ObjKind[2] == okFlag2) ++flags[1];
      // The range check relies on the fuel, stop and oil kinds being neighbours in their
      // numbering.
      if (c.ObjKind[2] >= okFuel && c.ObjKind[2] <= okOil) ++others;
    });
    const TLevel& lv = LevelTab[level];
    EXPECT_EQ(others, lv.FuelCans + lv.Stops + lv.Oils) << level;
    EXPECT_EQ(flags[0], f.Game.FlagsLeft[1]);
    EXPECT_EQ(flags[1], f.Game.FlagsLeft[2]);
    // Flags are placed with a limited number of tries, so this also shows that a full-size board
    // has room for all of them.
    EXPECT_EQ(f.Game.FlagsLeft[1], lv.Flags1) << level;
    EXPECT_EQ(f.Game.FlagsLeft[2], lv.Flags2) << level;
  }
  EXPECT_TRUE(rightColumnUsed);
}

TEST(CreateMas, DecorationsStayInTheirRanges) {
  GameFixture g;
  TForm1& f = g.Create();
  Generate(f, 12, 11, 8, 3);
  int decorations = 0;
  for (int x = 0; x <= 12; ++x)
    for (int y = 1; y <= 8; ++y)
      for (int s = 0; s < 2; ++s) {
        const TCell& c = *f.Game.MasAt(x, y);
        if (c.ObjX[s] == 0) continue;
        ++decorations;
        EXPECT_LE(c.ObjKind[s], 1);
        // The lowest offset is 2, so a decoration that is present can never be mistaken for an
        // empty slot, whose ObjX is 0.
        EXPECT_GE(c.ObjX[s], 2);
        EXPECT_LE(c.ObjX[s], 61);
        EXPECT_GE(c.ObjY[s], 2);
        EXPECT_LE(c.ObjY[s], 71);
      }
  EXPECT_GT(decorations, 20);  // a third of 2 x 104 slots on average
}

// The board a seed must give, by replaying the draws in their fixed order on a second generator
// with the same seed: row by row, each row's cells left to right with slot 1 before slot 2; in
// every search the column before the row.
class ReplayedBoard {
 public:
  // The form lends only its generator; the board is built in m. Decorate sets the starting kinds
  // that Roads looks for, and Objects needs the roads. The corner is emptied last, because Roads
  // would otherwise fill it again. The fixed tiles at the end draw nothing.
  ReplayedBoard(TForm1& rng, int level, uint64_t seed)
      : r_(rng), lv_(LevelTab[level]), cols_(lv_.Cols), rows_(lv_.Rows) {
    r_.Game.Rows = rows_;
    r_.Game.SeedRandom(seed);
    Decorate();
    Roads(level);
    Objects();
    at(0, 1).Kind = 8;
    at(cols_ + 1, 1).Kind = 5;
    at(cols_ + 1, rows_).Kind = 6;
    at(1, 1).Kind = 0;
    for (auto& x : at(1, 1).ObjX) x = 0;
  }
  // Zeroed and as large as the game's array, so a comparison of all bytes also covers the cells
  // outside the level's size.
  TCell m[13][8] = {};

 private:
  TCell& at(int x, int y) { return m[x][y - 1]; }
  bool TopLeft(int x, int y) const { return x == 1 && y == 1; }
  void Draw(int width, int& x, int& y) {
    // Two statements keep the column's draw ahead of the row's; as arguments of one call their
    // order would be unspecified.
    x = 1 + r_.Game.Rand(width);
    y = 1 + r_.Game.Rand(rows_);
  }
  // Every rejected cell still uses up two draws, which is part of the sequence being replayed.
  // There is no limit on the tries, so at least one cell must satisfy ok.
  template <class Ok>
  TCell& Search(int width, Ok ok) {
    int x = 0, y = 0;
    do Draw(width, x, y);
    while (!ok(x, y));
    return at(x, y);
  }
  void Decorate() {
    for (int y = 1; y <= rows_; ++y)
      for (int x = 0; x <= cols_ + 1; ++x) {
        TCell& c = at(x, y);
        c.Kind = x == 0 || x == cols_ + 1 ? 3 : 0;
        // An empty slot costs one draw and a filled one four (presence, kind, X, Y), so a change
        // here shifts everything drawn later.
        for (int s = 0; s < 2; ++s)
          if (r_.Game.Rand(3) == 0) {
            c.ObjKind[s] = uint8_t(r_.Game.Rand(2));
            c.ObjX[s] = uint8_t(2 + r_.Game.Rand(60));
            c.ObjY[s] = uint8_t(2 + r_.Game.Rand(70));
          }
      }
  }
  void Roads(int level) {
    for (int k = 2; k <= 10; ++k) {
      // In the default rounding mode nearbyint takes halves to the even neighbour: 31.5 gives 32,
      // while 2.5 would give 2.
      const int n = int(std::nearbyint(TilePercent[level][k] * cols_ * rows_ / 100.0));
      for (int i = 0; i < n; ++i)
        Search(cols_, [&](int x, int y) { return at(x, y).Kind == 0; }).Kind = uint8_t(k);
    }
    int plain = 0;
    for (int x = 1; x <= cols_; ++x)
      for (int y = 1; y <= rows_; ++y)
        if (at(x, y).Kind == 0) at(x, y).Kind = 1, ++plain;
    // Only roads are swapped, so each pass adds exactly one plain tile until MinPlain is reached.
    // A board that has enough already makes no draws here.
    for (int i = plain; i < lv_.MinPlain; ++i)
      Search(cols_, [&](int x, int y) { return !TopLeft(x, y) && at(x, y).Kind >= 2; }).Kind = 1;
  }
  // The corner must be named explicitly, as it still has the tile it drew while objects are being
  // placed.
  bool Free(int x, int y) { return !TopLeft(x, y) && at(x, y).Kind >= 2 && at(x, y).ObjX[2] == 0; }
  static void Put(TCell& c, uint8_t kind) {
    c.ObjKind[2] = kind;
    c.ObjX[2] = ObjOffsetX[kind];
    c.ObjY[2] = ObjOffsetY[kind];
  }
  void Objects() {
    const std::pair<uint8_t, int> objects[] = {
        {okFuel, lv_.FuelCans}, {okStop, lv_.Stops}, {okOil, lv_.Oils}};
    // The width cols_ + 1 lets the right column take objects, while column 0 can never be drawn.
    for (const auto& [kind, count] : objects)
      for (int i = 0; i < count; ++i)
        Put(Search(cols_ + 1, [&](int x, int y) { return Free(x, y); }), kind);
    // Unlike Search, this gives up on a flag after 1000 tries and goes on to the next one, so a
    // crowded board cannot hang it.
    for (const auto& [kind, count] :
         {std::pair<uint8_t, int>{okFlag1, lv_.Flags1}, {okFlag2, lv_.Flags2}})
      for (int i = 0; i < count; ++i)
        for (int attempt = 0; attempt < 1000; ++attempt) {
          int x = 0, y = 0;
          Draw(cols_ + 1, x, y);
          if (!Free(x, y)) continue;
          Put(at(x, y), kind);
          break;
        }
  }

  TForm1& r_;
  // Must stay declared before cols_ and rows_, which are initialised from it in declaration order.
  const TLevel& lv_;
  const int cols_, rows_;
};

TEST(CreateMas, DrawsInTheirFixedOrder) {
  GameFixture g, h;
  TForm1& f = g.Create();
  for (int level : {1, 5, 13, 20}) {
    const uint64_t seed = 99 + uint64_t(level);
    Generate(f, level, LevelTab[level].Cols, LevelTab[level].Rows, seed);
    // The replay runs on the second fixture's form, so its reseeding and drawing cannot touch the
    // board under test.
    const ReplayedBoard expected(*h.form, level, seed);
    EXPECT_EQ(std::memcmp(expected.m, f.Game.Mas, sizeof expected.m), 0) << level;
  }
}

TEST(CreateMas, SameSeedSameBoard) {
  GameFixture g;
  TForm1& f = g.Create();
  Generate(f, 14, 9, 8, 42);
  TCell first[13][8];
  std::memcpy(first, f.Game.Mas, sizeof first);
  // A different, smaller board in between shows that nothing left over from it gets into the next
  // one.
  Generate(f, 3, 8, 6, 1);
  Generate(f, 14, 9, 8, 42);
  EXPECT_EQ(std::memcmp(first, f.Game.Mas, sizeof first), 0);
}

// Boards cut down by a small screen lack room; generation ends and skips what cannot be placed.
struct SmallBoard {
  int level, cols, rows;
  // Gives names such as Level4On8x5, made of letters and digits only, as GoogleTest requires of
  // parameter names.
  std::string Name() const {
    return "Level" + std::to_string(level) + "On" + std::to_string(cols) + "x" +
           std::to_string(rows);
  }
};
void PrintTo(const SmallBoard& c, std::ostream* os) { *os << c.Name(); }

class CutDownBoard : public ::testing::TestWithParam<SmallBoard> {};

TEST_P(CutDownBoard, GenerationEndsWithOneEmptyPlace) {
  const SmallBoard& b = GetParam();
  GameFixture g;
  TForm1& f = g.Create();
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    Generate(f, b.level, b.cols, b.rows, seed);
    const auto n = CountKinds(f);
    EXPECT_EQ(n[0], 1);
    EXPECT_EQ(f.Game.MasAt(1, 1)->Kind, 0);
    int flags[2] = {0, 0};
    ForEachObject(f, [&](int x, int y, const TCell& c) {
      EXPECT_FALSE(x == 1 && y == 1);
      EXPECT_GE(c.Kind, 2);
      if (c.ObjKind[2] == okFlag1) ++flags[0];
      if (c.ObjKind[2] == okFlag2) ++flags[1];
    });
    // The count is compared with the flags really placed and not with the level table, because a
    // small board may have to skip some.
    EXPECT_EQ(flags[0], f.Game.FlagsLeft[1]);
    EXPECT_EQ(flags[1], f.Game.FlagsLeft[2]);
  }
}

// The 1x1 board is the extreme case: its only inner cell is the corner that gets emptied, so
// objects can lie only in the right column.
INSTANTIATE_TEST_SUITE_P(Sizes, CutDownBoard,
                         ::testing::Values(SmallBoard{4, 8, 5}, SmallBoard{20, 3, 3},
                                           SmallBoard{6, 2, 2}, SmallBoard{9, 1, 1},
                                           SmallBoard{12, 8, 6}),
                         CaseName<SmallBoard>);

TEST(NewGame, LevelZeroBuildsLevelOneBehindTheAboutPanel) {
  GameFixture g;
  TForm1& f = g.Create();
  // A score other than zero makes the reset by level 0 visible.
  f.Game.Score = 999;
  f.NewGame(0);
  EXPECT_EQ(f.Game.Level, 1);
  EXPECT_EQ(f.Game.Cols, 8);
  EXPECT_EQ(f.Game.Rows, 6);
  EXPECT_EQ(f.Game.Score, 0);
  EXPECT_FLOAT_EQ(f.Game.Fuel, 700);
  EXPECT_EQ(f.Rejim, rjAbout);
  EXPECT_EQ(f.Game.Car[1].X, 0);
  EXPECT_EQ(f.Game.Car[1].Y, 6);
  EXPECT_EQ(f.Game.Car[1].Step, 12);
  EXPECT_EQ(f.Game.Car[2].Heading, 16);
  EXPECT_EQ(f.Game.Car2Delay, 0);
  EXPECT_EQ(f.Game.MasAt(1, 1)->Kind, 0);
}

TEST(NewGame, StopsTheTimerWhileBuildingAndStartsItAtTheEnd) {
  GameFixture g;
  TForm1& f = g.Create();
  // Drops the calls recorded by Create, so that the first and last entries belong to NewGame.
  g.plat.calls.clear();
  f.NewGame(1);
  // This has to stop the test, since front() and back() on an empty list are undefined.
  ASSERT_FALSE(g.plat.calls.empty());
  EXPECT_EQ(g.plat.calls.front(), "TimerOff");
  EXPECT_EQ(g.plat.calls.back(), "TimerOn");
  EXPECT_TRUE(g.plat.timerEnabled);
  EXPECT_EQ(f.Rejim, rjPlay);
}

TEST(NewGame, FuelLeftIsScoredAndKept) {
  struct Case {
    int rotate;
    float fuelLeft;
    int bonus;
  };
  // The fuel is divided by 1 without rotation and by 2 with it, then rounded half to even: 123.4
  // gives 123, 61.7 gives 62, and both 12.5 and 25 / 2 give 12.
  for (const Case c : {Case{0, 123.4f, 123}, Case{1, 123.4f, 62}, Case{0, 12.5f, 12},
                       Case{1, 25.0f, 12}, Case{2, 123.4f, 62}}) {
    GameFixture g;
    TForm1& f = g.Create();
    f.Game.RotateOn = c.rotate;
    f.Game.Score = 1000;
    f.Game.Fuel = c.fuelLeft;
    f.NewGame(3);
    EXPECT_EQ(f.Game.Score, 1000 + c.bonus) << c.fuelLeft << " rotate " << c.rotate;
    // The fuel is kept undivided, and level 3 adds 500 to it: 123.4 becomes 623.4.
    EXPECT_NEAR(f.Game.Fuel, c.fuelLeft + 500, 1e-3);
    EXPECT_EQ(f.Game.Level, 3);
  }
}

TEST(NewGame, LevelTwentyBringsTheSecondCarsFlags) {
  GameFixture g;
  TForm1& f = g.Create();
  f.NewGame(20);
  EXPECT_EQ(f.Game.Level, 20);
  EXPECT_EQ(f.Game.FlagsLeft[1], 6);
  EXPECT_EQ(f.Game.FlagsLeft[2], 24);
  EXPECT_EQ(f.Game.Car[2].Heading, 16);
}

TEST(NewGame, SmallScreenKeepsTheObjectCountsOfTheLevel) {
  GameFixture g(800, 600);
  TForm1& f = g.Create();
  f.NewGame(9);
  EXPECT_LE(f.Game.Cols, 8);
  EXPECT_LE(f.Game.Rows, 6);
  // The board shrinks to at most 8 by 6, yet all 20 flags are still placed.
  EXPECT_EQ(f.Game.FlagsLeft[1], 20);
  EXPECT_EQ(f.Rejim, rjPlay);
}

TEST(NewGame, NarrowScreenSaysItIsTooSmall) {
  GameFixture g(640, 480);
  TForm1& f = g.Create();
  f.NewGame(1);
  EXPECT_LT(f.WinW, 800);
  EXPECT_EQ(f.Rejim, rjScreenTooSmall);
}

TEST(NewGame, ShowsTheBoardItBuilt) {
  GameFixture g;
  TForm1& f = g.Create();
  f.NewGame(3);
  f.NewGame(14);  // a different board over the first one
  const TBitmap& b = f.Surface->Bitmap();
  // A copy is needed because DrawMas paints over the same bitmap. If NewGame had left the picture
  // of level 3 or a half-drawn one, the full redraw would differ from it.
  const std::vector<uint8_t> shown(b.Bits(), b.Bits() + size_t(b.Pitch()) * b.Height());
  f.DrawMas();
  // The board's cells, inside the frame the background lays over their edges.
  const int left = 80 + 4, right = 80 + 80 * f.Game.Cols - 4;
  // Cells are 80 pixels wide and high, starting at x 80 and y 20, and 4 pixels are left off at
  // each outer edge. With 9 columns the compared bytes of a row run from 84 to 795.
  for (int y = 20 + 4; y < 20 + 80 * f.Game.Rows - 4; ++y) {
    const size_t row = size_t(y) * size_t(b.Pitch());
    ASSERT_EQ(std::memcmp(shown.data() + row + left, b.Bits() + row + left, size_t(right - left)),
              0)
        << "row " << y;
  }
}

// A whole level played headless: from the about panel, arrow keys and timer ticks only, the car
// collects every flag of level 1 and comes home. The automatic player decides the keys: whenever
// the car enters a cell it picks a tile for the cell ahead and pushes it there.
#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"
#include "tools/play/AutoPlayer.h"

using namespace vortago;
using vortago::test::GameFixture;

namespace {

// Starts level 1 from the about panel and slows the cars to the slowest speed with the menu.
void StartLevelOne(GameFixture& g) {
  TForm1& f = g.Create();
  int esc = VK_ESCAPE;
  f.FormKeyDown(esc, 0);
  const TMenuRect r = f.MenuRect[10];
  const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
  for (int i = 0; i < 3; ++i) {
    // The pointer rests on the button until a game step lights it, then clicks it.
    g.plat.mouse = {g.plat.bounds.left + x, g.plat.bounds.top + y};
    for (int t = 0; t < 10 && f.MenuState[10] <= 0; ++t) g.Ticks(1);
    f.FormMouseDown(MouseButton::Left, 0, x, y);
    f.FormMouseUp(MouseButton::Left, 0, x, y);
  }
  g.plat.mouse = {-1000, -1000};
}

// Plays level 1 on the first of a few boards that the player clears (the search stays small)
// and leaves the game on the level-passed banner; false when none of them was cleared.
bool ClearLevelOne(std::unique_ptr<GameFixture>& out) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    auto g = std::make_unique<GameFixture>();
    g->plat.seed = seed;
    StartLevelOne(*g);
    TForm1& f = *g->form;
    EXPECT_EQ(f.Rejim, rjPlay);
    EXPECT_EQ(f.Game.Level, 1);
    EXPECT_EQ(f.Game.Speed, 5);
    EXPECT_EQ(f.Game.FlagsLeft[1], 5);

    play::HeadlessInput input(g->plat, f);
    play::AutoPlayer player(f, input);
    for (int t = 0; t < 40000 && f.Rejim == rjPlay; ++t) {
      player.BeforeTick();
      g->Ticks(1);
    }
    EXPECT_FALSE(player.stuck) << "seed " << seed;
    if (f.Rejim != rjLevelDone) continue;
    EXPECT_GT(player.keysPressed, 0);
    out = std::move(g);
    return true;
  }
  return false;
}

}  // namespace

TEST(LevelOneRun, CarCollectsEveryFlagAndComesHome) {
  std::unique_ptr<GameFixture> g;
  ASSERT_TRUE(ClearLevelOne(g)) << "no board of the first twenty was cleared";
  TForm1& f = *g->form;
  EXPECT_EQ(f.Game.Level, 2);
  EXPECT_EQ(f.Game.FlagsLeft[1], 0);
  EXPECT_EQ(f.Game.Car[1].Heading, 16);
  const int32_t score = f.Game.Score;
  const float fuel = f.Game.Fuel;
  EXPECT_GT(fuel, 0);

  // Any key starts level 2: the fuel left is scored and kept.
  int key = VK_SPACE;
  f.FormKeyDown(key, 0);
  EXPECT_EQ(f.Game.Level, 2);
  EXPECT_EQ(f.Rejim, rjPlay);
  EXPECT_EQ(f.Game.Score, score + RoundHalfEven(double(fuel) / f.Game.ScoreDivisor()));
  EXPECT_NEAR(f.Game.Fuel, fuel + 600, 1e-3);
}

// The whole way into the best results: level 1 cleared, level 2 lost, the name typed, and the
// table shows the new row, also after reading the save file again.
TEST(LevelOneRun, FinishedGameEntersTheBestResultsWithTheTypedName) {
  std::unique_ptr<GameFixture> g;
  ASSERT_TRUE(ClearLevelOne(g)) << "no board of the first twenty was cleared";
  TForm1& f = *g->form;
  auto press = [&f](int key, unsigned shift = 0) { f.FormKeyDown(key, shift); };
  press(VK_SPACE);
  ASSERT_EQ(f.Rejim, rjPlay);
  // Nobody moves a tile: the car drives into the empty place at the top-left corner.
  for (int t = 0; t < 20000 && f.Rejim == rjPlay; ++t) g->Ticks(1);
  ASSERT_EQ(f.Rejim, rjGameOver);
  const int32_t score = f.Game.Score;
  ASSERT_GT(score, 0);

  press(VK_ESCAPE);
  ASSERT_EQ(f.Rejim, rjRecordEntry);
  EXPECT_EQ(f.NewRecordRow, 1);
  for (int k : {int('A'), int('C'), int('E')}) press(k);
  press(VK_RETURN, ssCtrl);  // Ctrl+Enter does not store the name
  EXPECT_EQ(f.Rejim, rjRecordEntry);
  press(VK_RETURN);
  EXPECT_EQ(f.Rejim, rjRecords);
  EXPECT_EQ(f.PrevRejim, rjIdle);
  EXPECT_EQ(f.SaveSlots[1].BestName, "ACE");
  EXPECT_EQ(f.SaveSlots[1].BestScore, score);
  EXPECT_EQ(f.SaveSlots[1].BestLevel, 2);
  EXPECT_EQ(f.SaveSlots[2].BestName, "???");
  g->Ticks(2);  // the table is drawn from the records

  // The row was written to the save file: a fresh read finds it.
  f.SaveSlots[1] = TSave{};
  ASSERT_TRUE(f.LoadGame(0));
  EXPECT_EQ(f.SaveSlots[1].BestName, "ACE");
  EXPECT_EQ(f.SaveSlots[1].BestScore, score);
  // Closing the table returns to the idle board.
  press(VK_ESCAPE);
  EXPECT_EQ(f.Rejim, rjIdle);
}

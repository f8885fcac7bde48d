// The frame tick: the pace of game steps by Speed, fuel burnt every fourth tick per moving car,
// the Save button while car 1 is on its start road, and the end of a level.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "tests/MidiFiles.h"
#include "tests/TestSupport.h"

using namespace vortago;
using vortago::test::GameFixture;

namespace {

struct Tick : ::testing::Test {
  GameFixture g;
  TForm1& f = g.Create();
  void SetUp() override {
    f.NewGame(1);
    ASSERT_EQ(f.Rejim, rjPlay);
    f.Game.SpeedCount = 0;
  }
};

TEST_F(Tick, EverySpeedthTickIsAGameStepBeginningWithTheFirst) {
  struct Case {
    int speed, ticks, steps;
  };
  for (Case c : {Case{1, 10, 10}, Case{2, 10, 5}, Case{3, 10, 4}, Case{4, 10, 3}, Case{5, 11, 3}}) {
    f.NewGame(1);
    f.Game.Speed = c.speed;
    f.Game.SpeedCount = 0;
    const int start = f.Game.Car[1].Step;
    g.Ticks(c.ticks);
    EXPECT_EQ(f.Game.Car[1].Step - start, c.steps) << "speed " << c.speed;
  }
}

TEST_F(Tick, FuelFallsATenthEveryFourthTickPerMovingCarAtAnySpeed) {
  for (int speed : {1, 5}) {
    f.NewGame(1);
    f.Game.Speed = speed;
    f.Game.FuelTick = 0;
    g.Ticks(40);
    EXPECT_NEAR(f.Game.Fuel, 699.0f, 1e-3) << "speed " << speed;
  }
  // Two cars burn twice as fast; a car at a stop sign burns nothing.
  f.NewGame(1);
  f.Game.FuelTick = 0;
  f.Game.Car[2] = f.Game.Car[1];
  f.Game.Car[2].StopTime = 0;
  f.Game.Car[2].Y = 1;  // far from car 1, on the left road
  g.Ticks(40);
  EXPECT_NEAR(f.Game.Fuel, 698.0f, 1e-3);
  f.NewGame(1);
  f.Game.FuelTick = 0;
  f.Game.Car[1].StopTime = 120;
  g.Ticks(40);
  EXPECT_NEAR(f.Game.Fuel, 700.0f, 1e-3);
}

TEST_F(Tick, RunningOutOfFuelEndsTheGame) {
  f.Game.Fuel = 0.05f;
  f.Game.FuelTick = 3;
  g.Ticks(1);
  EXPECT_EQ(f.Rejim, rjGameOver);
}

TEST_F(Tick, SaveIsDisabledOnceCarOneLeavesTheStartRoad) {
  EXPECT_EQ(f.MenuState[2], 0);
  f.Game.Car[1].X = 1;
  f.Game.Car[1].Y = 1;
  f.Game.SpeedCount = 0;
  g.Ticks(1);
  EXPECT_EQ(f.MenuState[2], -1);
  f.SetREJIM(rjPlay);  // entering play again later keeps it disabled
  EXPECT_EQ(f.MenuState[2], -1);
}

TEST_F(Tick, BothCarsHomePassesTheLevel) {
  f.Game.Car[1].Heading = 16;
  f.Game.Car[2].Heading = 16;
  g.Ticks(1);
  EXPECT_EQ(f.Rejim, rjLevelDone);
  EXPECT_EQ(f.Game.Level, 2);
}

TEST_F(Tick, PauseFreezesCarsFuelAndSlides) {
  f.Game.MoveMas(3);
  f.SetREJIM(rjPause);
  const TCar car = f.Game.Car[1];
  const float fuel = f.Game.Fuel;
  g.Ticks(20);
  EXPECT_EQ(f.Game.Car[1].Step, car.Step);
  EXPECT_EQ(f.Game.Fuel, fuel);
  EXPECT_EQ(f.Game.SlideDX, 60);
  f.SetREJIM(rjPlay);
  g.Ticks(3);
  EXPECT_EQ(f.Game.SlideDX, 0);
}

TEST_F(Tick, EveryTickAsksForOneRepaint) {
  const int before = g.plat.invalidates;
  g.Ticks(7);
  EXPECT_EQ(g.plat.invalidates - before, 7);
}

TEST_F(Tick, PausingCoversTheBoardAtOnceAndTheNextTickShowsItAgain) {
  auto board = [&] {
    std::vector<uint8_t> px;
    for (int y = 20; y < f.Game.Rows * 80 + 20; ++y)
      px.insert(px.end(), f.Surface->Rows()[y] + 80, f.Surface->Rows()[y] + f.Game.Cols * 80 + 80);
    return px;
  };
  g.Ticks(1);
  const std::vector<uint8_t> shown = board();
  f.SetREJIM(rjPause);
  const std::vector<uint8_t> covered = board();
  EXPECT_NE(covered, shown);
  f.DrawClearMas();
  EXPECT_EQ(board(), covered);
  f.SetREJIM(rjPlay);
  f.Game.SpeedCount = 0;
  g.Ticks(1);
  EXPECT_NE(board(), covered);
}

TEST_F(Tick, PopupCountsDownInPlayOnlyAndShowsThePointsCredited) {
  f.Game.Car[1].PopupTime = 18;
  f.Game.ScoreDelta = 110;
  f.Game.RotateOn = 1;
  f.Game.SpeedCount = 1;  // the popup moves on ticks that are no game step, too
  g.Ticks(2);
  EXPECT_EQ(f.Game.Car[1].PopupTime, 16);
  f.SetREJIM(rjPause);
  g.Ticks(4);
  EXPECT_EQ(f.Game.Car[1].PopupTime, 16);
}

TEST_F(Tick, PopupRisesAboveTheCarInYellowForGainsAndRedForLosses) {
  if (f.Surface->GetCanvas().TextWidth("W") <= 0) GTEST_SKIP() << "no font renderer";
  // Pixels of one colour where the text stands with 9 ticks left: (80 X + 25, 80 Y - 60 + 18).
  auto count = [&](TColor c) {
    const uint8_t index = f.Surface->Bitmap().NearestIndex(c);
    int n = 0;
    for (int y = 80 * 2 - 60 + 18; y < 80 * 2 - 60 + 36; ++y)
      for (int x = 80 * 2 + 25; x < 80 * 2 + 65; ++x) n += f.Surface->Rows()[y][x] == index;
    return n;
  };
  for (auto [delta, color] :
       {std::pair{110, TColor(0x00FFFF)}, std::pair{-400, TColor(0x0000FF)}}) {
    f.Game.Car[1].X = 2;
    f.Game.Car[1].Y = 2;
    f.Game.ScoreDelta = delta;
    f.Game.Car[1].PopupTime = 0;
    f.Game.SpeedCount = 1;  // a tick without a car step keeps the car in place
    g.Ticks(1);
    const int without = count(color);
    f.Game.Car[1].PopupTime = 10;
    f.Game.SpeedCount = 1;
    g.Ticks(1);
    EXPECT_GT(count(color), without) << delta;
  }
}

TEST_F(Tick, TheNextPieceOfMusicStartsOnFullStepsInEveryMode) {
  vortago::test::WriteMidi(g.dir.path / "tune.mid");
  f.PlayNewMidi();
  ASSERT_EQ(f.MusicOn, 1);
  f.SetREJIM(rjPause);
  g.Ticks(40);  // the piece plays a while
  g.plat.audio.FinishMusic();
  const int plays = g.plat.audio.musicPlays;
  f.Game.SpeedCount = 1;
  g.Ticks(1);  // no full step
  EXPECT_EQ(g.plat.audio.musicPlays, plays);
  g.Ticks(1);
  EXPECT_EQ(g.plat.audio.musicPlays, plays + 1);
}

}  // namespace

namespace {

TEST(TickWithoutSurface, APopupOnAWindowWithNothingToDrawOnIsSkipped) {
  GameFixture g;
  TForm1& f = *g.form;  // never created: no drawing surface
  f.Game.Car[1].Heading = 0;
  f.Game.Car[1].PopupTime = 5;
  f.Game.Fuel = 100;
  f.Timer1Timer();
  EXPECT_EQ(f.Game.Car[1].PopupTime, 4);
}

}  // namespace

// The frame tick: the pace of game steps by Speed, fuel burnt every fourth tick per moving car,
// the Save button while car 1 is on its start road, and the end of a level.
#include <gtest/gtest.h>

#include <cmath>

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
    f.SpeedCount = 0;
  }
};

TEST_F(Tick, EverySpeedthTickIsAGameStepBeginningWithTheFirst) {
  struct Case {
    int speed, ticks, steps;
  };
  for (Case c : {Case{1, 10, 10}, Case{2, 10, 5}, Case{3, 10, 4}, Case{4, 10, 3}, Case{5, 11, 3}}) {
    f.NewGame(1);
    f.Speed = c.speed;
    f.SpeedCount = 0;
    const int start = f.Car[1].Step;
    g.Ticks(c.ticks);
    EXPECT_EQ(f.Car[1].Step - start, c.steps) << "speed " << c.speed;
  }
}

TEST_F(Tick, FuelFallsATenthEveryFourthTickPerMovingCarAtAnySpeed) {
  for (int speed : {1, 5}) {
    f.NewGame(1);
    f.Speed = speed;
    f.FuelTick = 0;
    g.Ticks(40);
    EXPECT_NEAR(f.Fuel, 699.0f, 1e-3) << "speed " << speed;
  }
  // Two cars burn twice as fast; a car at a stop sign burns nothing.
  f.NewGame(1);
  f.FuelTick = 0;
  f.Car[2] = f.Car[1];
  f.Car[2].StopTime = 0;
  f.Car[2].Y = 1;  // far from car 1, on the left road
  g.Ticks(40);
  EXPECT_NEAR(f.Fuel, 698.0f, 1e-3);
  f.NewGame(1);
  f.FuelTick = 0;
  f.Car[1].StopTime = 120;
  g.Ticks(40);
  EXPECT_NEAR(f.Fuel, 700.0f, 1e-3);
}

TEST_F(Tick, RunningOutOfFuelEndsTheGame) {
  f.Fuel = 0.05f;
  f.FuelTick = 3;
  g.Ticks(1);
  EXPECT_EQ(f.Rejim, rjGameOver);
}

TEST_F(Tick, SaveIsDisabledOnceCarOneLeavesTheStartRoad) {
  EXPECT_EQ(f.MenuState[2], 0);
  f.Car[1].X = 1;
  f.Car[1].Y = 1;
  f.SpeedCount = 0;
  g.Ticks(1);
  EXPECT_EQ(f.MenuState[2], -1);
  f.SetREJIM(rjPlay);  // entering play again later keeps it disabled
  EXPECT_EQ(f.MenuState[2], -1);
}

TEST_F(Tick, BothCarsHomePassesTheLevel) {
  f.Car[1].Heading = 16;
  f.Car[2].Heading = 16;
  g.Ticks(1);
  EXPECT_EQ(f.Rejim, rjLevelDone);
  EXPECT_EQ(f.Level, 2);
}

TEST_F(Tick, PauseFreezesCarsFuelAndSlides) {
  f.MoveMas(3);
  f.SetREJIM(rjPause);
  const TCar car = f.Car[1];
  const float fuel = f.Fuel;
  g.Ticks(20);
  EXPECT_EQ(f.Car[1].Step, car.Step);
  EXPECT_EQ(f.Fuel, fuel);
  EXPECT_EQ(f.SlideDX, 60);
  f.SetREJIM(rjPlay);
  g.Ticks(3);
  EXPECT_EQ(f.SlideDX, 0);
}

TEST_F(Tick, EveryTickAsksForOneRepaint) {
  const int before = g.plat.invalidates;
  g.Ticks(7);
  EXPECT_EQ(g.plat.invalidates - before, 7);
}

}  // namespace

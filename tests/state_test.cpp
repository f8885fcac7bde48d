// The game's state as one value: copies compare equal, every field takes part in the comparison
// and the hash, and the same play gives the same hash.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "game/GameState.h"

using namespace vortago;
using vortago::test::GameFixture;

namespace {

// A game of level 3 that has run for a while.
TGameState RunningGame(uint64_t seed) {
  // The fixture and its form end with this call, but the state is returned by value and outlives
  // them. A second call starts from a new fixture, so equal hashes come from equal play.
  GameFixture g;
  // The seed is set before the form is created and the level started, so that play follows it from
  // the beginning; seeds 11 and 12 must end in different hashes.
  g.plat.seed = seed;
  TForm1& f = g.Create();
  f.NewGame(3);
  g.Ticks(150);
  return f.State();
}

TEST(GameState, CopyIsEqualAndHashesTheSame) {
  const TGameState s = RunningGame(5);
  const TGameState copy = s;
  EXPECT_TRUE(copy == s);
  EXPECT_EQ(StateHash(copy), StateHash(s));
}

TEST(GameState, SamePlayGivesTheSameHash) {
  EXPECT_EQ(StateHash(RunningGame(11)), StateHash(RunningGame(11)));
  EXPECT_NE(StateHash(RunningGame(11)), StateHash(RunningGame(12)));
}

TEST(GameState, EveryFieldCountsInComparisonAndHash) {
  struct Change {
    const char* what;
    std::function<void(TGameState&)> apply;
  };
  // The list is kept by hand: a field added to the state needs an entry here, or nothing checks
  // that it counts. Each change must really alter the value, so the cyclic counters wrap:
  // FlagFrame goes from 6 to 0, FuelTick from 3 to 0.
  const std::vector<Change> changes = {
      {"Level", [](TGameState& s) { ++s.Level; }},
      {"Cols", [](TGameState& s) { --s.Cols; }},
      {"Rows", [](TGameState& s) { --s.Rows; }},
      {"a cell's kind", [](TGameState& s) { s.Mas[4][2].Kind ^= 1; }},
      {"an object's offset", [](TGameState& s) { ++s.Mas[12][7].ObjY[1]; }},
      {"HoleX", [](TGameState& s) { ++s.HoleX; }},
      {"HoleY", [](TGameState& s) { ++s.HoleY; }},
      {"HoleNewX", [](TGameState& s) { ++s.HoleNewX; }},
      {"HoleNewY", [](TGameState& s) { ++s.HoleNewY; }},
      {"SlideDX", [](TGameState& s) { s.SlideDX -= 20; }},
      {"SlideDY", [](TGameState& s) { s.SlideDY += 20; }},
      {"FlagsLeft", [](TGameState& s) { ++s.FlagsLeft[2]; }},
      {"car 1", [](TGameState& s) { ++s.Car[1].Step; }},
      {"car 2", [](TGameState& s) { ++s.Car[2].PopupTime; }},
      {"Car2Delay", [](TGameState& s) { ++s.Car2Delay; }},
      {"Fuel", [](TGameState& s) { s.Fuel += 0.1f; }},
      {"Score", [](TGameState& s) { ++s.Score; }},
      {"ScoreDelta", [](TGameState& s) { ++s.ScoreDelta; }},
      {"FlagFrame", [](TGameState& s) { s.FlagFrame = (s.FlagFrame + 1) % 7; }},
      {"FuelTick", [](TGameState& s) { s.FuelTick = (s.FuelTick + 1) % 4; }},
      {"SpeedCount", [](TGameState& s) { ++s.SpeedCount; }},
      {"Speed", [](TGameState& s) { ++s.Speed; }},
      {"RotateOn", [](TGameState& s) { s.RotateOn = 1 - s.RotateOn; }},
      {"the generator", [](TGameState& s) { s.RandGen.discard(1); }},
  };
  const TGameState base = RunningGame(3);
  for (const Change& c : changes) {
    // Each change starts from a new copy of base. If changes piled up in one state, an earlier
    // difference would hide a field that the comparison or the hash leaves out.
    TGameState s = base;
    c.apply(s);
    EXPECT_FALSE(s == base) << c.what;
    EXPECT_NE(StateHash(s), StateHash(base)) << c.what;
  }
}

}  // namespace

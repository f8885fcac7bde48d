// The short soak of every run, and the automatic player on a few levels: whole games under load,
// the game's rules checked after every tick and every event.
#include "tools/play/Soak.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "tests/TestSupport.h"
#include "tools/play/AutoPlay.h"

using namespace vortago;

namespace {

// Ticks of the short soak: VORTAGO_SOAK_TICKS, else enough for some thirty seconds under the
// sanitizers (a few in the plain build).
long SoakTicks() {
  const char* v = std::getenv("VORTAGO_SOAK_TICKS");
  const long n = v ? std::atol(v) : 0;
  return n > 0 ? n : 8000;
}

TEST(Soak, AFixedSeedPlaysWithEveryRuleKept) {
  test::TempDir dir;
  test::CopyDataFiles(dir.path);
  std::ostringstream log;
  const play::SoakResult r = play::Soak(7, SoakTicks(), dir.str(), log);
  EXPECT_EQ(r.ticks, SoakTicks());
  EXPECT_EQ(r.breaks, 0) << log.str();
  EXPECT_GT(r.events, r.ticks / 100);  // random input came in all along
  std::printf("soak: %ld ticks, %ld random events, %ld invariant breaks, %d levels won\n", r.ticks,
              r.events, r.breaks, r.levelsWon);
}

// The automatic player wins most first levels at the default speed: a few seeds that it wins
// today, so that a fault of the game or of the player shows.
TEST(AutoPlay, WinsTheFirstLevelAtTheDefaultSpeed) {
  int won = 0;
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    const play::LevelRun run = play::PlayLevel(1, seed, 2, 60000);
    won += run.won;
    EXPECT_GT(run.keys, 0);
  }
  EXPECT_GE(won, 3);
}

// With two cars the player keeps them apart: on a few boards of level 16 they never meet, and it
// wins most of them.
TEST(AutoPlay, KeepsTheTwoCarsApart) {
  int won = 0;
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    const play::LevelRun run = play::PlayLevel(16, seed, 2, 60000);
    won += run.won;
    EXPECT_EQ(run.reason.find("the cars met"), std::string::npos)
        << "seed " << seed << ": " << run.reason << "; " << run.detail;
  }
  EXPECT_GE(won, 3);
}

// Level 13 has single curves only: every tile swaps the axis a car drives on, so a car that
// entered (1, 1) going right can come back up into it only after turning about on oil. The
// player does that for both cars and wins a board it wins today.
TEST(AutoPlay, ComesHomeOnABoardOfCurvesByTurningOnOil) {
  const play::LevelRun run = play::PlayLevel(13, 1, 2, 100000);
  EXPECT_TRUE(run.won) << run.reason << "; " << run.detail;
}

}  // namespace

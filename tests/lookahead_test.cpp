// Looking ahead on a copy of the game: it comes out where the real game does, and the rules record
// the events of a crash, a level passed and a pickup in the order the window carries them out.
#include "game/Lookahead.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "TestSupport.h"
#include "game/Tables.h"

using namespace vortago;
using vortago::test::GameFixture;

namespace {

// The arrow key that slides a tile in direction d.
int ArrowFor(int d) {
  constexpr int keys[4] = {VK_UP, VK_RIGHT, VK_DOWN, VK_LEFT};
  return keys[d];
}

// Random slides, a few per tile a car drives through.
std::vector<TPlannedSlide> RandomSlides(uint32_t seed, int steps) {
  std::mt19937 r(seed);
  std::vector<TPlannedSlide> slides;
  for (int s = 0; s < steps; s += 1 + int(r() % 15)) slides.push_back({s, int(r() % 4)});
  return slides;
}

// The real game stepped `steps` game steps through its window, the slides pressed as arrow keys.
void PlayInWindow(GameFixture& g, int steps, const std::vector<TPlannedSlide>& slides) {
  TForm1& f = *g.form;
  size_t next = 0;
  for (int done = 0; done < steps;) {
    for (; next < slides.size() && slides[next].AfterSteps <= done; ++next)
      f.OnKeyDown(ArrowFor(slides[next].Dir), 0);
    const bool step = f.Game.GameStepDue();
    g.Ticks(1);
    if (step) ++done;
  }
}

struct AheadCase {
  const char* name;
  int level;
  int speed;
  uint32_t seed;
  std::string Name() const { return name; }
};
void PrintTo(const AheadCase& c, std::ostream* os) { *os << c.name; }

class StepAheadCase : public ::testing::TestWithParam<AheadCase> {};

TEST_P(StepAheadCase, ThousandStepsAheadIsWhereTheGameGets) {
  const AheadCase& c = GetParam();
  GameFixture g;
  g.plat.seed = c.seed;
  TForm1& f = g.Create();
  f.MusicOn = 0;  // a new piece of music is drawn from the same generator as the boards
  f.NewGame(c.level);
  for (int i = 2; i < c.speed; ++i) f.RunMenuCommand(miSlower);
  if (c.speed == 1) f.RunMenuCommand(miFaster);
  ASSERT_EQ(f.Game.Speed, c.speed);
  const std::vector<TPlannedSlide> slides = RandomSlides(c.seed, 1000);

  const TLookahead ahead = StepAhead(f.Game, 1000, slides);
  PlayInWindow(g, 1000, slides);

  EXPECT_GT(ahead.StepsPlayed, 200);  // most of a game in play, sliding, before it ends
  EXPECT_TRUE(ahead.Game.State() == f.State());
  EXPECT_EQ(StateHash(ahead.Game.State()), StateHash(f.State()));
  EXPECT_EQ(ahead.Ended, f.Rejim != rjPlay);
  if (ahead.Ended) {
    EXPECT_EQ(ahead.Events.back().Value, int(f.Rejim));
  }
}

INSTANTIATE_TEST_SUITE_P(Games, StepAheadCase,
                         ::testing::Values(AheadCase{"Level1", 1, 2, 1},
                                           AheadCase{"Level1Fast", 1, 1, 2},
                                           AheadCase{"Level7Slow", 7, 5, 3},
                                           AheadCase{"Level12", 12, 2, 4},
                                           AheadCase{"Level20", 20, 3, 5}),
                         vortago::test::CaseName<AheadCase>);

TEST(StepAhead, LeavesTheGameItStartedFromAlone) {
  GameFixture g;
  TForm1& f = g.Create();
  f.NewGame(3);
  const TGameState before = f.State();
  const TLookahead ahead = StepAhead(f.Game, 200, RandomSlides(7, 200));
  EXPECT_EQ(ahead.StepsPlayed, 200);
  EXPECT_TRUE(f.State() == before);
  EXPECT_FALSE(ahead.Game.State() == before);
  EXPECT_GE(ahead.Ticks, 200 * f.Game.Speed - 1);
}

// A game on a board laid by hand: one string per row, one tile kind per column 0..Cols+1.
class EventOrder : public ::testing::Test {
 protected:
  GameFixture g;
  TForm1& f;
  EventOrder() : f(g.Create()) {
    f.NewGame(1);
    f.Game.TakeEvents();
  }
  void Lay(const std::vector<std::string>& rows) {
    std::memset(f.Game.Mas, 0, sizeof f.Game.Mas);
    f.Game.Rows = int(rows.size());
    f.Game.Cols = int(rows[0].size()) - 2;
    for (int y = 1; y <= f.Game.Rows; ++y)
      for (int x = 0; x <= f.Game.Cols + 1; ++x)
        f.Game.MasAt(x, y)->Kind = uint8_t(rows[y - 1][x] - '0');
    f.Game.FlagsLeft[1] = f.Game.FlagsLeft[2] = 0;
  }
  // Game steps until play ends or `steps` have been made; the events they recorded.
  std::vector<TGameEvent> Steps(int steps) {
    std::vector<TGameEvent> all;
    for (int i = 0; i < steps && !f.Game.Ended(); ++i) f.Game.GameStep();
    for (const TGameEvent& e : f.Game.Events()) all.push_back(e);
    return all;
  }
  // The sounds the window plays for the events, every sound free to play.
  std::vector<int> Played() {
    g.plat.audio.played.clear();
    std::memset(f.SoundBusy, 0, sizeof f.SoundBusy);
    f.RunGameEvents();
    return g.plat.audio.played;
  }
};

TGameEvent Sound(int n) { return {TGameEvent::Sound, n}; }
TGameEvent Mode(TRejim m) { return {TGameEvent::Mode, m}; }

TEST_F(EventOrder, CrashWarnsThenCrashesThenEndsTheGame) {
  Lay({"8215", "3223", "3226"});  // the road of (1, 1) runs into a plain tile at (2, 1)
  f.Game.Car[1] = TCar{15, 4, 1, 1, 1, 1, 0, 0, 0};  // on (1, 1), heading right
  f.Game.Car[2].Heading = kOffBoard;
  const std::vector<TGameEvent> events = Steps(40);
  EXPECT_EQ(events, (std::vector<TGameEvent>{Sound(SndHum), Sound(SndWarning), Sound(SndCrash),
                                             Mode(rjGameOver)}));
  EXPECT_EQ(Played(), (std::vector<int>{SndHum, SndWarning, SndCrash, SndPanel}));
  EXPECT_EQ(f.Rejim, rjGameOver);
}

TEST_F(EventOrder, LevelPassedWhenTheLastCarIsHome) {
  Lay({"8225", "3223", "3226"});
  f.Game.Car[1] = TCar{23, 8, 0, 3, 2, 2, 0, 0, 0};  // coming down the left road to the start
  f.Game.Car[2].Heading = kOffBoard;
  const int level = f.Game.Level;
  EXPECT_EQ(Steps(5), (std::vector<TGameEvent>{Mode(rjLevelDone)}));
  EXPECT_EQ(f.Game.Level, level + 1);
  EXPECT_EQ(f.Game.Car[1].Heading, kOffBoard);
  EXPECT_EQ(Played(), (std::vector<int>{SndFanfare}));
  EXPECT_EQ(f.Rejim, rjLevelDone);
}

TEST_F(EventOrder, FlagPickupCountsAndPlaysThePickupSound) {
  Lay({"8225", "3223", "3226"});
  TCell& cell = *f.Game.MasAt(2, 2);
  cell.ObjKind[2] = okFlag1;
  cell.ObjX[2] = ObjOffsetX[okFlag1];
  cell.ObjY[2] = ObjOffsetY[okFlag1];
  f.Game.FlagsLeft[1] = 1;
  f.Game.Car[1] = TCar{19, 4, 2, 2, 1, 1, 0, 0, 0};  // one step before the middle of (2, 2)
  f.Game.Car[2].Heading = kOffBoard;
  f.Game.SetRotateOn(0);
  const int32_t score = f.Game.Score;
  EXPECT_EQ(Steps(1), (std::vector<TGameEvent>{Sound(SndPickup)}));
  EXPECT_EQ(f.Game.FlagsLeft[1], 0);
  EXPECT_EQ(f.Game.Score, score + LevelTab[f.Game.Level].FlagPoints);
  EXPECT_EQ(f.Game.Car[1].PopupTime, 18);
  EXPECT_EQ(Played(), (std::vector<int>{SndPickup}));
  EXPECT_EQ(f.Rejim, rjPlay);
}

}  // namespace

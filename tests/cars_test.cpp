// Car motion on hand-made boards: the start, turning, crashes, pickups, the stop sign, oil, the
// second car's start, collisions and coming home.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "game/Tables.h"

using namespace vortago;
using vortago::test::CaseName;
using vortago::test::GameFixture;

namespace {

// A running game on a board laid by hand.
class CarTest : public ::testing::Test {
 protected:
  // g stands before f because members are initialised in declaration order and f is bound to the
  // form that g.Create() returns.
  GameFixture g;
  TForm1& f;

  CarTest() : f(g.Create()) {
    f.NewGame(1);
    // With RotateOn at zero the pickup points are credited in full; the cases below with 1 and 2
    // see half of them.
    f.Game.RotateOn = 0;
  }

  // One string per row, one character per column 0..Cols+1: the tile kind, '0'..'9' or 'a' (10).
  void Lay(const std::vector<std::string>& rows) {
    // The whole array is cleared since the loop below writes only Kind; objects of the board that
    // NewGame built would otherwise stay on the hand-made one.
    std::memset(f.Game.Mas, 0, sizeof f.Game.Mas);
    f.Game.Rows = int(rows.size());
    // Columns 0 and Cols+1 are the road columns at the edges, so "8225" gives Cols = 2. Every row
    // must be as long as the first.
    f.Game.Cols = int(rows[0].size()) - 2;
    for (int y = 1; y <= f.Game.Rows; ++y)
      for (int x = 0; x <= f.Game.Cols + 1; ++x) {
        const char ch = rows[y - 1][x];
        f.Game.MasAt(x, y)->Kind = uint8_t(ch == 'a' ? 10 : ch - '0');
      }
    // Lay leaves the cars, the mode and the empty place's coordinates alone; a test that depends
    // on them sets them itself.
    f.Game.FlagsLeft[1] = f.Game.FlagsLeft[2] = 0;
  }

  // Puts an object into slot 2 of the cell, at the offset its kind has in the tables. The offset
  // matters: ObjX[2] equal to 0 is how the pickup test recognises a taken object.
  void Put(int x, int y, uint8_t kind) {
    TCell& c = *f.Game.MasAt(x, y);
    c.ObjKind[2] = kind;
    c.ObjX[2] = ObjOffsetX[kind];
    c.ObjY[2] = ObjOffsetY[kind];
  }

  // Overwrites every field of the car, so stop, spin and popup times start at zero. Directions are
  // 0 up, 1 right, 2 down, 3 left; headings are sixteen pictures clockwise from 0 up, so 4 is
  // right, and 16 means parked. The returned reference is to the live car and shows what later
  // steps do to it.
  TCar& Place(int n, int x, int y, int in, int out, int step, int heading) {
    f.Game.Car[n] = TCar{uint8_t(step),
                         uint8_t(heading),
                         uint8_t(x),
                         uint8_t(y),
                         uint8_t(in),
                         uint8_t(out),
                         0,
                         0,
                         0};
    return f.Game.Car[n];
  }

  // Game steps of car n; every sound has finished before the next step.
  void Steps(int n, int count) {
    // CarStep only leaves events behind; RunGameEvents must follow each step before the mode and
    // the played sounds can be checked.
    for (int i = 0; i < count; ++i) {
      std::memset(f.SoundBusy, 0, sizeof f.SoundBusy);
      f.Game.CarStep(n);
      f.RunGameEvents();
    }
  }

  // Car n passes into its next tile; the window carries out what that brought.
  void Move(int n) {
    // Calls MoveCar directly, so a test can cross a tile without its forty steps. Unlike Steps it
    // leaves the busy flags as they are.
    f.Game.MoveCar(n);
    f.RunGameEvents();
  }

  // Called just before the step under test, so that Played answers for that step alone and no busy
  // flag from the set-up holds a sound back.
  void ClearSounds() {
    g.plat.audio.played.clear();
    std::memset(f.SoundBusy, 0, sizeof f.SoundBusy);
  }
  // Looks for the sound number anywhere in the log since the last ClearSounds; how often and in
  // what order sounds came is not checked.
  bool Played(int sound) const {
    const auto& p = g.plat.audio.played;
    return std::find(p.begin(), p.end(), sound) != p.end();
  }
};

// Two columns, three rows; (1, 1) a straight road, the empty place at (2, 2).
const std::vector<std::string> kSmall = {"8225", "3103", "3116"};

}  // namespace

// The car starts at step 12 of a 40-step cell: 12 + 27 = 39 is still the start cell, and the 28th
// step carries it to row 2 and back to step 0. From there each cell takes the full 40.
TEST_F(CarTest, StartsTwentyEightStepsFromTheEndOfTheStartCellThenFortyPerCell) {
  Lay(kSmall);
  f.Game.StartCAR(1);
  f.RunGameEvents();
  const TCar& c = f.Game.Car[1];
  EXPECT_EQ(c.Step, 12);
  EXPECT_EQ(c.Heading, 0);
  EXPECT_EQ(c.Y, 3);
  Steps(1, 27);
  EXPECT_EQ(c.Y, 3);
  Steps(1, 1);
  EXPECT_EQ(c.Y, 2);
  EXPECT_EQ(c.Step, 0);
  Steps(1, 39);
  EXPECT_EQ(c.Y, 2);
  Steps(1, 1);
  EXPECT_EQ(c.Y, 1);
  EXPECT_EQ(c.OutDir, 1);  // the corner turns it into the board
  // These forty steps cross the corner cell (0, 1), entered upwards and left to the right, so the
  // heading goes from 0 to 4.
  Steps(1, 40);
  EXPECT_EQ(c.X, 1);
  EXPECT_EQ(c.Y, 1);
  EXPECT_EQ(c.InDir, 1);
  EXPECT_EQ(c.Heading, 4);  // four pictures for the quarter turn
  EXPECT_EQ(f.Rejim, rjPlay);
}

TEST_F(CarTest, TurnsFourPicturesPerQuarterTurnLeftToUpIsClockwise) {
  Lay({"8285", "3273", "3106"});
  // The car comes in moving left (3) and goes out moving up (0), which takes the pictures 12, 13,
  // 14, 15 and then, past the last of the sixteen, 0.
  TCar& c = Place(1, 2, 2, 3, 0, 0, 12);
  // The picture after every step of the tile: it turns on steps 8, 16, 26 and 34 and on no other.
  std::vector<int> expected;
  for (int step = 1; step <= 39; ++step)
    expected.push_back(step < 8 ? 12 : step < 16 ? 13 : step < 26 ? 14 : step < 34 ? 15 : 0);
  std::vector<int> headings;
  // Only 39 steps, because the fortieth already belongs to the next tile; it is made separately
  // below.
  for (int i = 0; i < 39; ++i) {
    Steps(1, 1);
    headings.push_back(c.Heading);
  }
  EXPECT_EQ(headings, expected);
  Steps(1, 1);
  EXPECT_EQ(c.Y, 1);
  // The old tile's outgoing direction has become the new tile's incoming one.
  EXPECT_EQ(c.InDir, 0);
}

// One way to crash. The car stands on step 39 of 40, so a single step makes it leave its tile.
struct CrashCase {
  const char* name;
  std::vector<std::string> board;
  int n, x, y, in, out;     // the car one step before the end of its tile
  int endX, endY, endStep;  // where it is left
  int endIn;
  std::string Name() const { return name; }
};
// GoogleTest finds this overload by argument type and prints the case's name in a failure instead
// of its raw bytes.
void PrintTo(const CrashCase& c, std::ostream* os) { *os << c.name; }

// CarTest is already a Test, so the parameter comes in through WithParamInterface; TestWithParam
// would bring in a second Test base.
class CarCrash : public CarTest, public ::testing::WithParamInterface<CrashCase> {};

// The crash is judged by where the car stays: normally on the tile it could not enter, at step 0,
// with its old outgoing direction as InDir.
TEST_P(CarCrash, LeavesTheRoadAndEndsTheGame) {
  const CrashCase& cc = GetParam();
  Lay(cc.board);
  if (cc.n == 2) Place(1, 0, 3, 0, 0, 5, 16);  // car 1 parked out of the way
  Place(cc.n, cc.x, cc.y, cc.in, cc.out, 39, 0);
  ClearSounds();
  Steps(cc.n, 1);
  const TCar& c = f.Game.Car[cc.n];
  EXPECT_EQ(f.Rejim, rjGameOver);
  EXPECT_TRUE(Played(6));
  EXPECT_EQ(c.X, cc.endX);
  EXPECT_EQ(c.Y, cc.endY);
  EXPECT_EQ(c.Step, cc.endStep);
  EXPECT_EQ(c.InDir, cc.endIn);
}

// A road must have a side facing the car: kind 3 runs up and down, so entering it from the left
// fails, which also bars the edge columns from the side. Off the bottom the car ends in row 4 of a
// 3-row board. Off the top it stays in row 1 at step 37, or 36 for car 2, and keeps its InDir, as
// the curve case with InDir 1 shows.
INSTANTIATE_TEST_SUITE_P(
    Roads, CarCrash,
    ::testing::Values(
        CrashCase{
            "IntoTheEmptyPlaceAtTheStart", {"8025", "3213", "3116"}, 1, 0, 1, 0, 1, 1, 1, 0, 1},
        CrashCase{"IntoTheEmptyPlace", {"8205", "3213", "3116"}, 1, 1, 1, 1, 1, 2, 1, 0, 1},
        CrashCase{"OntoAPlainTile", {"8215", "3203", "3116"}, 1, 1, 1, 1, 1, 2, 1, 0, 1},
        CrashCase{"IntoARoadWithoutThatSide", {"8235", "3203", "3116"}, 1, 1, 1, 1, 1, 2, 1, 0, 1},
        CrashCase{
            "IntoTheRightColumnFromTheSide", {"8215", "3023", "3116"}, 1, 2, 2, 1, 1, 3, 2, 0, 1},
        CrashCase{
            "IntoTheLeftColumnFromTheSide", {"8215", "3202", "3116"}, 1, 1, 2, 3, 3, 0, 2, 0, 3},
        CrashCase{"OffTheBottom", {"8215", "3103", "3136"}, 1, 2, 3, 2, 2, 2, 4, 0, 2},
        CrashCase{"OffTheTopCarOne", {"8235", "3103", "3116"}, 1, 2, 1, 0, 0, 2, 1, 37, 0},
        CrashCase{"OffTheTopCarTwo", {"8235", "3103", "3116"}, 2, 2, 1, 0, 0, 2, 1, 36, 0},
        CrashCase{"OffTheTopOutOfACurve", {"8265", "3103", "3116"}, 1, 2, 1, 1, 0, 2, 1, 37, 1}),
    CaseName<CrashCase>);

TEST_F(CarTest, CrashesIntoATileSlidAwayWhileTheSlideIsStillShown) {
  Lay({"8225", "3203", "3116"});
  // Lay does not track the empty place, so both pairs of coordinates are pointed at the 0 in row 2
  // before MoveMas uses them.
  f.Game.HoleX = f.Game.HoleNewX = 2;
  f.Game.HoleY = f.Game.HoleNewY = 2;
  f.Game.MoveMas(2);  // the tile at (2, 1) moves down; (2, 1) is empty at once
  // Without a slide in progress this would only repeat the plain crash into an empty place.
  ASSERT_TRUE(f.Game.SlideRunning());
  Place(1, 1, 1, 1, 1, 39, 4);
  Steps(1, 1);
  EXPECT_EQ(f.Rejim, rjGameOver);
  EXPECT_EQ(f.Game.Car[1].X, 2);
}

// The step from 29 to 30 leaves ten of the forty. Kinds 1, 0 and 3 offer no road to a car coming
// from the left and bring sound 0; kind 2 does and stays silent. The warning alone does not end
// the game.
TEST_F(CarTest, WarnsTenStepsBeforeAMissingRoadOnly) {
  for (char ahead : {'1', '0', '3', '2'}) {
    Lay({std::string("82") + ahead + "5", "3113", "3116"});
    f.Rejim = rjPlay;
    Place(1, 1, 1, 1, 1, 29, 4);
    ClearSounds();
    Steps(1, 1);
    EXPECT_EQ(Played(0), ahead != '2') << ahead;
    EXPECT_EQ(f.Rejim, rjPlay);
    EXPECT_EQ(f.Game.Car[1].Step, 30);
  }
}

// One meeting of car n with an object; rotate goes into RotateOn and popup is the PopupTime
// expected right after the step.
struct PickupCase {
  const char* name;
  int level, rotate, n;
  uint8_t object;
  int points;  // credited to the score
  bool taken;
  int popup;
  // -1 means that no sound is checked.
  int sound;
  std::string Name() const { return name; }
};
void PrintTo(const PickupCase& c, std::ostream* os) { *os << c.name; }

class CarPickup : public CarTest, public ::testing::WithParamInterface<PickupCase> {};

// An object is met on the step from 19 to 20, halfway through the tile, so one step is enough.
TEST_P(CarPickup, MeetsTheObjectInTheMiddleOfTheTile) {
  const PickupCase& pc = GetParam();
  Lay({"8225", "3213", "3116"});
  f.Game.Level = pc.level;
  f.Game.RotateOn = pc.rotate;
  f.Game.Score = 0;
  f.Game.Fuel = 300;
  // Both counts start at 2, so a change to either car's count shows, and taking one flag does not
  // bring a count to zero.
  f.Game.FlagsLeft[1] = f.Game.FlagsLeft[2] = 2;
  Put(2, 1, pc.object);
  Place(pc.n, 2, 1, 1, 1, 19, 4);
  ClearSounds();
  Steps(pc.n, 1);
  const TCell& cell = *f.Game.MasAt(2, 1);
  EXPECT_EQ(f.Game.Score, pc.points);
  EXPECT_EQ(cell.ObjX[2] == 0, pc.taken);
  EXPECT_EQ(cell.ObjKind[2], pc.object);  // taking clears only the place
  EXPECT_EQ(f.Game.Car[pc.n].PopupTime, pc.popup);
  // A negative number would otherwise be searched for in the log and fail the test.
  if (pc.sound >= 0) {
    EXPECT_TRUE(Played(pc.sound));
  }
  const bool ownFlag = pc.taken && (pc.object == okFlag1 || pc.object == okFlag2);
  // Only a car's own flag is taken, and it lowers that car's count from 2 to 1; the other car's
  // count, at index 3 - n, must stay.
  EXPECT_EQ(f.Game.FlagsLeft[pc.n], ownFlag ? 1 : 2);
  EXPECT_EQ(f.Game.FlagsLeft[3 - pc.n], 2);
  // The can raises the fuel from 300 to 500 in both of its cases: halving touches the points, not
  // the fuel.
  EXPECT_FLOAT_EQ(f.Game.Fuel, pc.object == okFuel ? 500 : 300);
  EXPECT_EQ(f.Game.Car[pc.n].StopTime, pc.object == okStop ? 120 : 0);
  EXPECT_EQ(f.Game.Car[pc.n].SpinTime, pc.object == okOil ? 14 : 0);
}

// A level 2 flag is worth 110 and gives 55 when halved. The can costs points, 400 or halved 200.
// The stop sign and oil are taken without points and without a popup; a flag of the other colour
// stays where it is.
INSTANTIATE_TEST_SUITE_P(
    Objects, CarPickup,
    ::testing::Values(PickupCase{"OwnFlag", 1, 0, 1, okFlag1, 100, true, 18, 2},
                      PickupCase{"OwnFlagHalvedLevel2", 2, 1, 1, okFlag1, 55, true, 18, 2},
                      // a stored digit other than 0 and 1: no turning, but the points are halved
                      PickupCase{"OwnFlagHalvedByRotationDigit2", 2, 2, 1, okFlag1, 55, true, 18,
                                 2},
                      PickupCase{"SecondCarsFlag", 20, 0, 2, okFlag2, 1000, true, 18, 2},
                      PickupCase{"OtherColourStaysForCar1", 20, 0, 1, okFlag2, 0, false, 0, -1},
                      PickupCase{"OtherColourStaysForCar2", 20, 0, 2, okFlag1, 0, false, 0, -1},
                      PickupCase{"FuelCan", 1, 0, 1, okFuel, -400, true, 18, 2},
                      PickupCase{"FuelCanHalved", 1, 1, 1, okFuel, -200, true, 18, 2},
                      PickupCase{"StopSign", 1, 0, 1, okStop, 0, true, 0, 0},
                      PickupCase{"Oil", 1, 0, 1, okOil, 0, true, 0, 4}),
    CaseName<PickupCase>);

// Nothing is Put on the cell, and Lay has cleared its object slots, so the middle step finds no
// object.
TEST_F(CarTest, AnEmptyPlaceInTheMiddlePlaysTheTickSound) {
  Lay({"8225", "3213", "3116"});
  Place(1, 2, 1, 1, 1, 19, 4);
  ClearSounds();
  Steps(1, 1);
  EXPECT_TRUE(Played(3));
  EXPECT_EQ(f.Game.ScoreDelta, 0);
}

TEST_F(CarTest, PickupPointsAreRememberedBeforeHalving) {
  Lay({"8225", "3213", "3116"});
  f.Game.Level = 2;
  f.Game.RotateOn = 1;
  Put(2, 1, okFlag1);
  // Lay left the count at zero; the flag about to be taken has to be counted first.
  f.Game.FlagsLeft[1] = 1;
  Place(1, 2, 1, 1, 1, 19, 4);
  Steps(1, 1);
  // ScoreDelta keeps the full 110 although only 55 reach the score, as the halved level 2 case
  // shows.
  EXPECT_EQ(f.Game.ScoreDelta, 110);
}

// The step that meets the sign sets StopTime to 120 and the following steps count it down while
// Step stays at 20: 118 steps leave 2, the next leaves 1, the next 0. Only the step after that
// moves the car, to 21.
TEST_F(CarTest, StopSignHoldsTheCarForOneHundredTwentySteps) {
  Lay({"8225", "3213", "3116"});
  Put(2, 1, okStop);
  TCar& c = Place(1, 2, 1, 1, 1, 19, 4);
  Steps(1, 1);
  ASSERT_EQ(c.StopTime, 120);
  Steps(1, 118);
  EXPECT_EQ(c.StopTime, 2);
  ClearSounds();
  Steps(1, 1);
  EXPECT_EQ(c.StopTime, 1);
  EXPECT_TRUE(Played(5));  // with one step left it warns that it sets off
  Steps(1, 1);
  EXPECT_EQ(c.StopTime, 0);
  EXPECT_EQ(c.Step, 20);
  Steps(1, 1);
  EXPECT_EQ(c.Step, 21);
}

// The first step only meets the oil; the fourteen after it spin the car on the spot at step 20.
// From 4 it turns clockwise past its goal to 14, swings back to 11 and settles on 12, exactly
// opposite. Both directions turn from 1 to 3.
TEST_F(CarTest, OilTurnsTheCarAboutInFourteenStepsOnAStraight) {
  Lay({"8225", "3223", "3116"});
  Put(2, 2, okOil);
  TCar& c = Place(1, 2, 2, 1, 1, 19, 4);
  Steps(1, 1);
  std::vector<int> headings;
  for (int i = 0; i < 14; ++i) {
    Steps(1, 1);
    headings.push_back(c.Heading);
  }
  EXPECT_EQ(headings, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 13, 12, 11, 12}));
  EXPECT_EQ(c.Step, 20);
  EXPECT_EQ(c.InDir, 3);
  EXPECT_EQ(c.OutDir, 3);
  Steps(1, 20);
  EXPECT_EQ(c.X, 1);  // back out by the side it came in by
  EXPECT_EQ(c.Y, 2);
  EXPECT_EQ(f.Rejim, rjPlay);
}

// One step meets the oil and fourteen spin the car, taking the heading from 14 half a turn on to
// 22 - 16 = 6. The directions swap and reverse: InDir becomes the opposite of the old OutDir 3,
// which is 1, and OutDir the opposite of the old InDir 0, which is 2. The rest of the curve adds
// the two missing pictures, 6 to 8.
TEST_F(CarTest, OilInACurveDrivesTheCurveBackwards) {
  Lay({"8225", "3253", "3136"});
  Put(2, 2, okOil);
  // Entered from below, turning left: two pictures anticlockwise already shown.
  TCar& c = Place(1, 2, 2, 0, 3, 19, 14);
  Steps(1, 15);
  EXPECT_EQ(c.Heading, 6);
  EXPECT_EQ(c.InDir, 1);
  EXPECT_EQ(c.OutDir, 2);
  Steps(1, 20);
  EXPECT_EQ(c.X, 2);
  EXPECT_EQ(c.Y, 3);  // out at the bottom, where it came in
  EXPECT_EQ(c.InDir, 2);
  EXPECT_EQ(c.Heading, 8);
  EXPECT_EQ(f.Rejim, rjPlay);
}

// Level 20: the top row and the right road column carry car 1 twelve cells from the corner.
class SecondCar : public CarTest {
 protected:
  // Runs after the constructor has started the game. Car 1 stands one step before leaving the
  // corner, so both Steps(1, 1) and Move(1) make the first of the twelve moves.
  void SetUp() override {
    Lay({"8222222225", "3111111103", "3111111113", "3111111113", "3111111113", "3111111116"});
    f.Game.Level = 20;
    Place(1, 0, 1, 0, 1, 39, 4);
  }
};

// Moves 1 to 9 lead along the top row to (9, 1) and moves 10 to 12 down the right column to (9,
// 4). The delay reads 11 after the first move and 0 after the twelfth, when car 2 starts at the
// bottom of column 0 on step 12, just as car 1 does.
TEST_F(SecondCar, SetsOffOnTheTwelfthMoveOutOfTheCorner) {
  // Lay set this to zero, and a second car without flags does not set off.
  f.Game.FlagsLeft[2] = 3;
  Steps(1, 1);
  EXPECT_EQ(f.Game.Car2Delay, 11);  // the move out of the corner is the first
  for (int move = 2; move <= 11; ++move) Move(1);
  EXPECT_EQ(f.Game.Car[2].Heading, 16);
  EXPECT_EQ(f.Game.Car2Delay, 1);
  ClearSounds();
  Move(1);
  EXPECT_EQ(f.Game.Car2Delay, 0);
  EXPECT_TRUE(Played(5));
  const TCar& c2 = f.Game.Car[2];
  EXPECT_EQ(c2.Heading, 0);
  EXPECT_EQ(c2.X, 0);
  EXPECT_EQ(c2.Y, 6);
  EXPECT_EQ(c2.Step, 12);
  EXPECT_EQ(f.Game.Car[1].X, 9);
  EXPECT_EQ(f.Game.Car[1].Y, 4);
  EXPECT_EQ(f.Rejim, rjPlay);
}

// Car 1 ends the game on its twelfth move: a lost game starts no second car.
TEST_F(SecondCar, DoesNotSetOffIntoALostGame) {
  // The order of the passes matters: SetUp restores the board and car 1 but not car 2, so the pass
  // that places car 2 on the road has to come last.
  for (bool collide : {false, true}) {
    SetUp();
    f.Rejim = rjPlay;
    f.Game.FlagsLeft[2] = 3;
    if (collide)
      Place(2, 9, 4, 0, 0, 5, 0);  // a car already on that cell
    else
      f.Game.MasAt(9, 4)->Kind = 1;  // no road there
    for (int move = 1; move <= 11; ++move) Move(1);
    ASSERT_EQ(f.Game.Car2Delay, 1);
    ClearSounds();
    Move(1);
    EXPECT_EQ(f.Rejim, rjGameOver) << collide;
    // Without a collision car 2 must still be parked at home; with one it stays where the test put
    // it, at (9, 4).
    EXPECT_EQ(f.Game.Car[2].Heading == 16, !collide) << collide;
    EXPECT_EQ(f.Game.Car[2].X, collide ? 9 : 0) << collide;
    EXPECT_FALSE(Played(5)) << collide;
  }
}

// The delay still runs out, but car 2 keeps the parked heading 16.
TEST_F(SecondCar, StaysHomeWhenItHasNoFlags) {
  f.Game.FlagsLeft[2] = 0;
  for (int move = 1; move <= 12; ++move) Move(1);
  EXPECT_EQ(f.Game.Car2Delay, 0);
  EXPECT_EQ(f.Game.Car[2].Heading, 16);
}

// Sharing the cell is enough: car 2 is at step 10 and car 1 only just enters, at step 0.
TEST_F(CarTest, TwoCarsInOneCellEndTheGame) {
  Lay({"8225", "3213", "3116"});
  Place(2, 2, 1, 1, 1, 10, 4);
  Place(1, 1, 1, 1, 1, 39, 4);
  ClearSounds();
  Steps(1, 1);
  EXPECT_EQ(f.Rejim, rjGameOver);
  EXPECT_FALSE(Played(6));  // no crash: the road goes on
}

// The same meeting as above, except that heading 16 takes car 2 out of the collision check.
TEST_F(CarTest, AParkedCarIsNoObstacle) {
  Lay({"8225", "3213", "3116"});
  Place(2, 2, 1, 1, 1, 10, 16);
  Place(1, 1, 1, 1, 1, 39, 4);
  Steps(1, 1);
  EXPECT_EQ(f.Rejim, rjPlay);
  EXPECT_EQ(f.Game.Car[1].X, 2);
}

// flags1 and flags2 are the flags each car still has to collect; mode and parked are what the
// arrival must lead to.
struct HomeCase {
  const char* name;
  int level, n, flags1, flags2;
  TRejim mode;
  bool parked;
  std::string Name() const { return name; }
};
void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.name; }

class CarHome : public CarTest, public ::testing::WithParamInterface<HomeCase> {};

// The start cell is the bottom of column 0. Coming down it, the car is judged on the step from 23
// to 24, long before the cell's end at 40.
TEST_P(CarHome, ArrivesAtTheStartComingDown) {
  const HomeCase& hc = GetParam();
  Lay(kSmall);
  f.Game.Level = hc.level;
  f.Game.FlagsLeft[1] = hc.flags1;
  f.Game.FlagsLeft[2] = hc.flags2;
  // Heading 4 keeps the other car from counting as parked. It is never stepped, so the tile under
  // it does not matter.
  Place(3 - hc.n, 2, 3, 1, 1, 5, 4);  // the other car still drives
  Place(hc.n, 0, 3, 2, 2, 23, 8);
  Steps(hc.n, 1);
  EXPECT_EQ(f.Rejim, hc.mode);
  EXPECT_EQ(f.Game.Car[hc.n].Heading == 16, hc.parked);
}

// The arriving car's own flags come first: with any left the game is lost. With none left it
// parks, unless the level is 20 and the other car has none left either; then the game is won at
// once, even though the other car is still driving.
INSTANTIATE_TEST_SUITE_P(
    Flags, CarHome,
    ::testing::Values(HomeCase{"AllFlagsParks", 1, 1, 0, 0, rjPlay, true},
                      HomeCase{"FlagsMissingEndsTheGame", 1, 1, 1, 0, rjGameOver, false},
                      HomeCase{"LastLevelAllFlagsWinsAtOnce", 20, 1, 0, 0, rjAllDone, false},
                      HomeCase{"LastLevelOtherCarsFlagsLeftParks", 20, 1, 0, 3, rjPlay, true},
                      HomeCase{"SecondCarWithItsFlagsParks", 20, 2, 2, 0, rjPlay, true},
                      HomeCase{"SecondCarMissingFlagsEndsTheGame", 20, 2, 0, 1, rjGameOver, false},
                      HomeCase{"SecondCarLastWinsTheGame", 20, 2, 0, 0, rjAllDone, false}),
    CaseName<HomeCase>);

TEST_F(CarTest, CellHasCarSeesOnlyCarsOnTheBoard) {
  Place(1, 2, 3, 0, 0, 5, 0);
  Place(2, 1, 2, 0, 0, 5, 16);
  EXPECT_TRUE(f.Game.CellHasCar(2, 3));
  EXPECT_FALSE(f.Game.CellHasCar(1, 2));
  // Car 1's coordinates swapped round: this would be true if x and y were mixed up.
  EXPECT_FALSE(f.Game.CellHasCar(3, 2));
}

// Game modes: the menu buttons each mode enables, the mode to return to, and the entry actions.
#include <gtest/gtest.h>

#include "tests/TestSupport.h"

using namespace vortago;
using vortago::test::GameFixture;

namespace {

// Gives each test its own created form; SoundsOf then reads a mode's entry sounds from the
// headless player's running list.
struct Modes : ::testing::Test {
  GameFixture g;
  TForm1& f = g.Create();
  // The list length before the switch marks where the new sounds begin, so one form can serve
  // several calls and each returns only what its own mode change added.
  std::vector<int> SoundsOf(TRejim mode) {
    // Busy marks left by an earlier mode are cleared, so each measurement starts from the same
    // state.
    for (uint8_t& b : f.SoundBusy) b = 0;
    const size_t before = g.plat.audio.played.size();
    f.SetREJIM(mode);
    return {g.plat.audio.played.begin() + long(before), g.plat.audio.played.end()};
  }
};

TEST_F(Modes, MenuStatesPerMode) {
  f.NewGame(1);
  struct Case {
    TRejim mode;
    int states[12];
  };
  // 0 is a working button and -1 a disabled one. Index 0 only pads the row, because items count
  // from 1: the rjPause row leaves items 1 to 4 and 6 disabled and item 5 working.
  const Case cases[] = {
      {rjPlay, {0, 0, 0, 0, 0, 0, 0}},       {rjPause, {0, -1, -1, -1, -1, 0, -1}},
      {rjRecords, {0, 0, -1, 0, -1, -1, 0}}, {rjHelp, {0, 0, -1, 0, 0, -1, -1}},
      {rjLoad, {0, 0, -1, -1, 0, -1, 0}},    {rjGameOver, {0, -1, -1, -1, -1, -1, -1}},
      {rjIdle, {0, 0, -1, 0, 0, -1, 0}},     {rjSettings, {0, 0, -1, 0, 0, -1, 0}},
      {rjSave, {0, -1, -1, -1, -1, -1, -1}}, {rjAbout, {0, -1, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    f.Game.Car[1].X = 0;
    f.Game.Car[1].Heading = 0;
    f.SetREJIM(c.mode);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(f.MenuState[i], c.states[i]) << c.mode << " item " << i;
    // The speed buttons work only in play.
    for (int i : {10, 11}) EXPECT_EQ(f.MenuState[i], c.mode == rjPlay ? 0 : -1) << c.mode;
  }
}

// Settings and help leave the return mode alone, so a panel opened during a game leads back to
// play; losing the game changes it to idle.
TEST_F(Modes, ModeToReturnTo) {
  EXPECT_EQ(f.PrevRejim, rjAbout);
  f.SetREJIM(rjSettings);
  EXPECT_EQ(f.PrevRejim, rjAbout);
  f.NewGame(1);
  EXPECT_EQ(f.PrevRejim, rjPlay);
  f.SetREJIM(rjHelp);
  EXPECT_EQ(f.PrevRejim, rjPlay);
  f.SetREJIM(rjGameOver);
  EXPECT_EQ(f.PrevRejim, rjIdle);
}

TEST_F(Modes, EntrySounds) {
  EXPECT_EQ(SoundsOf(rjLevelDone), std::vector<int>{1});
  EXPECT_EQ(SoundsOf(rjGameOver), std::vector<int>{7});
  EXPECT_EQ(SoundsOf(rjIdle), std::vector<int>{});
  EXPECT_EQ(SoundsOf(rjRecords), std::vector<int>{7});
}

// With rotation on, 125 / 2 = 62.5 and 1000 + 62.5 becomes 1062. The score is read after
// RunGameEvents, so entering rjAllDone must not add the fuel again. The second win has no rotation
// and adds the full 125.
TEST_F(Modes, WinningTheLastLevelAddsTheFuelOnceHalvedWithRotation) {
  f.NewGame(1);
  f.Game.Score = 1000;
  f.Game.Fuel = 125.0f;
  f.Game.RotateOn = 1;
  f.Game.WinLastLevel();
  f.RunGameEvents();
  EXPECT_EQ(f.Rejim, rjAllDone);
  EXPECT_EQ(f.Game.Score, 1062);  // 62.5 goes to the even neighbour
  EXPECT_EQ(f.PrevRejim, rjIdle);
  f.Game.RotateOn = 0;
  f.Game.Score = 0;
  f.Game.WinLastLevel();
  EXPECT_EQ(f.Game.Score, 125);
}

TEST_F(Modes, EnteringSaveTakesTheSelectedSlotsName) {
  f.NewGame(1);
  f.SaveSlots[4].SlotName = "GARAGE";
  // The slot has to be selected before the mode change, since entering the mode fills the edit
  // field.
  f.SelSlot = 4;
  f.SetREJIM(rjSave);
  EXPECT_EQ(f.SlotNameEdit, "GARAGE");
}

TEST_F(Modes, IdleBlanksTheStatusLine) {
  f.NewGame(1);
  const int left = f.WinW / 2 - 130, top = f.WinH - 100;
  TCanvas& canvas = f.Surface->GetCanvas();
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = clRed;
  canvas.FillRect({left, top, left + 240, top + 20});
  f.SetREJIM(rjIdle);
  // The surface holds palette indices, so red is looked up as an index before pixels are compared.
  const uint8_t red = f.Surface->Bitmap().NearestIndex(clRed);
  int reds = 0;
  for (int y = top; y < top + 20; ++y)
    for (int x = left; x < left + 240; ++x) reds += f.Surface->Rows()[y][x] == red;
  EXPECT_EQ(reds, 0);
}

}  // namespace

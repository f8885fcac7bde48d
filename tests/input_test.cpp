// Keyboard and mouse: the order of the key steps, name and slot typing, help scrolling, the menu's
// speed and minimise buttons and the settings chain.
#include <gtest/gtest.h>

#include <fstream>

#include "game/Tables.h"
#include "tests/MidiFiles.h"
#include "tests/TestSupport.h"

using namespace vortago;
using vortago::test::GameFixture;

namespace {

struct Input : ::testing::Test {
  GameFixture g;
  TForm1& f = g.Create();

  void Key(int code, unsigned shift = 0) { f.FormKeyDown(code, shift); }
  void Click(int x, int y, MouseButton b = MouseButton::Left) {
    f.FormMouseDown(b, 0, x, y);
    f.FormMouseUp(b, 0, x, y);
  }
  // Hovers the menu item first (the frame tick highlights it), then presses and releases on it.
  void PressMenu(int k) {
    const TMenuRect& r = f.MenuRect[k];
    const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    const PlatformPoint w = g.plat.WindowPosition();
    g.plat.mouse = {w.X + x, w.Y + y};
    f.Game.SpeedCount = 0;
    f.UpdateMenuHover();
    Click(x, y);
  }
  void StartLevelOne() {
    f.NewGame(1);
    ASSERT_EQ(f.Rejim, rjPlay);
  }
};

TEST_F(Input, EscInAPanelOpenedFromTheAboutPanelReturnsToItAndStartsLevelOne) {
  ASSERT_EQ(f.Rejim, rjAbout);
  f.SetREJIM(rjSettings);
  Key(VK_ESCAPE);
  EXPECT_EQ(f.Rejim, rjPlay);
  EXPECT_EQ(f.Game.Level, 1);
}

TEST_F(Input, EscInSaveOrLoadOnlyReturns) {
  StartLevelOne();
  for (TRejim panel : {rjSave, rjLoad}) {
    const TCar before = f.Game.Car[1];
    f.SetREJIM(panel);
    Key(VK_ESCAPE);
    EXPECT_EQ(f.Rejim, rjPlay);
    EXPECT_EQ(f.Game.Car[1].Step, before.Step);
    EXPECT_EQ(f.Game.Level, 1);
  }
}

TEST_F(Input, NameEntryTakesEightCharactersAndIgnoresCtrlEnter) {
  f.PlayerName.clear();
  f.SetREJIM(rjRecordEntry);
  for (int i = 0; i < 9; ++i) Key('A' + i);
  EXPECT_EQ(f.PlayerName, "ABCDEFGH");
  Key(VK_BACK);
  Key(VK_NUMPAD0 + 1);  // the keypad's 1 has the code of "a"
  EXPECT_EQ(f.PlayerName, "ABCDEFGa");
  Key(VK_RETURN, ssCtrl);
  EXPECT_EQ(f.Rejim, rjRecordEntry);
  Key('Z', ssCtrl);
  EXPECT_EQ(f.PlayerName, "ABCDEFGa");
}

TEST_F(Input, SavePanelTakesOnlyCapitalsDigitsAndSpaces) {
  StartLevelOne();
  f.SetREJIM(rjSave);
  f.SlotNameEdit.clear();
  for (int code : {int('A'), 97, int('7'), int(' '), 189, int(VK_LEFT), int('Q')}) Key(code);
  EXPECT_EQ(f.SlotNameEdit, "A7 Q");
  Key(VK_BACK);
  EXPECT_EQ(f.SlotNameEdit, "A7 ");
  f.SlotNameEdit.clear();
  Key(VK_RETURN);  // an empty name saves nothing
  EXPECT_EQ(f.Rejim, rjSave);
}

TEST_F(Input, SlotNameTakesEightCharactersAndIgnoresTheNinth) {
  StartLevelOne();
  f.SetREJIM(rjSave);
  f.SlotNameEdit.clear();
  for (char k : std::string("ABCD 123I")) Key(k);
  EXPECT_EQ(f.SlotNameEdit, "ABCD 123");
  Key(VK_BACK);
  Key('Z');
  EXPECT_EQ(f.SlotNameEdit, "ABCD 12Z");
}

TEST_F(Input, HelpScrollsFourLinesFurtherWithTheKeysThanWithTheArrow) {
  f.SetREJIM(rjHelp);
  f.HelpLines = 30;
  f.HelpTop = 0;
  const int h = f.WinW / 2;
  for (int i = 0; i < 20; ++i) Click(h, 460);
  EXPECT_EQ(f.HelpTop, 8);
  for (int i = 0; i < 20; ++i) Key(VK_NEXT);
  EXPECT_EQ(f.HelpTop, 12);
  for (int i = 0; i < 20; ++i) Click(h, 55);
  EXPECT_EQ(f.HelpTop, 0);
  EXPECT_EQ(f.Rejim, rjHelp);
  Click(h, 420);  // a click on the text closes the panel
  EXPECT_EQ(f.Rejim, rjAbout);
}

// The wheel scrolls the help one line per notch, within the keys' limits, and nothing else.
TEST_F(Input, WheelScrollsTheHelpAsFarAsTheKeys) {
  f.SetREJIM(rjHelp);
  f.HelpLines = 30;
  f.HelpTop = 0;
  const struct {
    int notches, top;
  } steps[] = {{-1, 1}, {-3, 4}, {-20, 12}, {-1, 12}, {2, 10}, {100, 0}, {1, 0}};
  for (const auto& k : steps) {
    f.OnMouseWheel(k.notches);
    EXPECT_EQ(f.HelpTop, k.top) << k.notches;
  }
  EXPECT_EQ(f.Rejim, rjHelp);
  StartLevelOne();
  const int holeX = f.Game.HoleX, holeY = f.Game.HoleY;
  f.OnMouseWheel(-1);
  f.OnMouseWheel(1);
  EXPECT_EQ(f.HelpTop, 0);
  EXPECT_EQ(f.Game.HoleX, holeX);
  EXPECT_EQ(f.Game.HoleY, holeY);
}

TEST_F(Input, SpeedButtonsStopAtTheirLimits) {
  StartLevelOne();
  f.Game.Speed = 5;
  PressMenu(10);
  EXPECT_EQ(f.Game.Speed, 5);
  PressMenu(11);
  EXPECT_EQ(f.Game.Speed, 4);
  f.Game.Speed = 1;
  PressMenu(11);
  EXPECT_EQ(f.Game.Speed, 1);
  PressMenu(10);
  EXPECT_EQ(f.Game.Speed, 2);
}

TEST_F(Input, MinimiseDuringAGamePausesIt) {
  StartLevelOne();
  PressMenu(7);
  EXPECT_TRUE(g.plat.minimized);
  EXPECT_EQ(f.Rejim, rjPause);
}

// A click on an enabled button acts however soon after the pointer reached it, at every speed:
// the press lights the button when no tick has done it yet, and the hover runs on every tick.
TEST_F(Input, AClickRightAfterReachingAButtonActsAtEverySpeed) {
  for (int speed : {1, 2, 5}) {
    for (int ticks : {0, 1, 3}) {
      StartLevelOne();
      f.Game.Speed = speed;
      g.plat.MoveMouseInWindow(f.WinW / 2, 300);  // away from the menu
      g.Ticks(7);                                 // somewhere in the pace of game steps
      const TMenuRect& r = f.MenuRect[miHelp];
      const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
      g.plat.MoveMouseInWindow(x, y);
      g.Ticks(ticks);
      if (ticks > 0) {
        EXPECT_EQ(f.MenuState[miHelp], msHover) << "speed " << speed;
      }
      Click(x, y);
      EXPECT_EQ(f.Rejim, rjHelp) << "speed " << speed << ", " << ticks
                                 << " ticks after reaching it";
      f.SetREJIM(rjPlay);
    }
  }
}

TEST_F(Input, ADisabledButtonStaysDeadWhenPressed) {
  StartLevelOne();
  f.SetREJIM(rjPause);  // only Pause works
  const TMenuRect& r = f.MenuRect[miHelp];
  const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
  g.plat.MoveMouseInWindow(x, y);
  Click(x, y);
  EXPECT_EQ(f.Rejim, rjPause);
  EXPECT_EQ(f.MenuState[miHelp], msDisabled);
}

TEST_F(Input, AClickBetweenTheSlidersSetsTheMusicSlider) {
  f.SetREJIM(rjSettings);
  const int h = f.WinW / 2;
  f.WaveVolume = 33;
  Click(h + 15 + 50, 265);
  EXPECT_EQ(f.MidiVolume, 50);
  EXPECT_EQ(f.WaveVolume, 33);
  EXPECT_EQ(f.Rejim, rjSettings);
}

TEST_F(Input, SettingsTogglesAndClosingArea) {
  f.SetREJIM(rjSettings);
  const int h = f.WinW / 2;
  f.Game.RotateOn = 7;  // any value other than 0 toggles to 0
  Click(h, 327);
  EXPECT_EQ(f.Game.RotateOn, 0);
  Click(h + 94, 327);  // the whole rotation line, up to the end of its text
  EXPECT_EQ(f.Game.RotateOn, 1);
  Click(h - 200, 380);  // elsewhere on the panel closes it
  EXPECT_EQ(f.Rejim, rjAbout);
}

TEST_F(Input, CongratulationClosesFromItsWholeUpperPart) {
  StartLevelOne();
  const int h = f.WinW / 2;
  f.SetREJIM(rjAllDone);
  Click(h + 300, 250);  // the panel's outline: outside
  EXPECT_EQ(f.Rejim, rjAllDone);
  Click(h + 299, 250);  // beside the right-hand car
  EXPECT_NE(f.Rejim, rjAllDone);
}

TEST_F(Input, ArrowsAndClicksSlideOnlyNeighboursOfTheEmptyPlace) {
  StartLevelOne();
  ASSERT_EQ(f.Game.HoleX, 1);
  ASSERT_EQ(f.Game.HoleY, 1);
  Key(VK_RIGHT);  // no tile left of (1, 1)
  Key(VK_DOWN);   // no tile above it
  EXPECT_FALSE(f.Game.SlideRunning());
  Click(80 + 3 * 80 + 40, 20 + 40);  // (4, 1) is not a neighbour
  EXPECT_FALSE(f.Game.SlideRunning());
  Key(VK_LEFT);  // the tile at (2, 1) moves left
  EXPECT_EQ(f.Game.HoleNewX, 2);
  Key(VK_UP);  // dropped: a slide is running
  EXPECT_EQ(f.Game.HoleNewY, 1);
  g.Ticks(3);
  EXPECT_FALSE(f.Game.SlideRunning());
  EXPECT_EQ(f.Game.HoleX, 2);
  Click(80 + 2 * 80 + 40, 20 + 40);  // (3, 1) is next to the empty place now
  EXPECT_EQ(f.Game.HoleNewX, 3);
}

TEST_F(Input, RightClickTurnsOnlyWithRotationAndNeverTheEmptyPlace) {
  StartLevelOne();
  const uint8_t kind = f.Game.Mas[2][0].Kind;
  f.Game.RotateOn = 0;
  Click(80 + 80 + 40, 60, MouseButton::Right);
  EXPECT_EQ(f.Game.Mas[2][0].Kind, kind);
  f.Game.RotateOn = 1;
  Click(80 + 40, 60, MouseButton::Right);  // the empty place
  EXPECT_EQ(f.Game.Mas[1][0].Kind, 0);
  Click(80 + 80 + 40, 60, MouseButton::Right);
  EXPECT_EQ(f.Game.Mas[2][0].Kind, RotTab[kind]);
}

TEST_F(Input, ArrowsAtTheEdgesAndTilesUnderACarMoveNothing) {
  StartLevelOne();
  // The empty place in the last column and the bottom row: no tile right of it or below it.
  f.Game.HoleX = f.Game.HoleNewX = f.Game.Cols;
  f.Game.HoleY = f.Game.HoleNewY = f.Game.Rows;
  Key(VK_LEFT);
  Key(VK_UP);
  EXPECT_FALSE(f.Game.SlideRunning());
  // Back at (1, 1), with car 1 standing on the tile to its right.
  f.Game.HoleX = f.Game.HoleNewX = 1;
  f.Game.HoleY = f.Game.HoleNewY = 1;
  f.Game.Car[1].X = 2;
  f.Game.Car[1].Y = 1;
  const uint8_t kind = f.Game.Mas[2][0].Kind;
  f.Game.RotateOn = 1;
  Key(VK_LEFT);
  Click(80 + 80 + 40, 60);
  Click(80 + 80 + 40, 60, MouseButton::Right);
  EXPECT_FALSE(f.Game.SlideRunning());
  EXPECT_EQ(f.Game.Mas[2][0].Kind, kind);
}

TEST_F(Input, AnyKeyLeavesTheLevelPassedBannerAndClosesTheTooSmallOne) {
  StartLevelOne();
  f.Game.Level = 2;
  f.SetREJIM(rjLevelDone);
  Key(VK_SHIFT);  // a modifier alone is a key too
  EXPECT_EQ(f.Rejim, rjPlay);
  EXPECT_EQ(f.Game.Level, 2);
  EXPECT_FALSE(g.plat.closed);
  f.SetREJIM(rjScreenTooSmall);
  Key('A');
  EXPECT_TRUE(g.plat.closed);
}

TEST_F(Input, BannerClicksAreStrict) {
  StartLevelOne();
  const int h = f.WinW / 2;
  f.SetREJIM(rjPause);
  Click(h, 250);  // on the border: outside
  EXPECT_EQ(f.Rejim, rjPause);
  Click(h + 94, 319);
  EXPECT_EQ(f.Rejim, rjPlay);
  f.SetREJIM(rjGameOver);
  Click(h - 95, 280);
  EXPECT_EQ(f.Rejim, rjGameOver);
  Click(h - 94, 280);
  EXPECT_EQ(f.Rejim, rjRecords);  // no points, so the table is only shown
}

TEST_F(Input, SaveWithTheKeysThenLoadWithADoubleClick) {
  StartLevelOne();
  f.SelSlot = 1;
  f.SetREJIM(rjSave);
  Key(VK_DOWN);
  Key(VK_DOWN);
  f.SlotNameEdit.clear();
  for (int c : {'R', 'U', 'N'}) Key(c);
  Key(VK_RETURN);
  EXPECT_EQ(f.Rejim, rjPlay);
  EXPECT_EQ(f.SaveSlots[3].SlotName, "RUN");
  f.SetREJIM(rjLoad);
  const int h = f.WinW / 2;
  Click(h, 190 + 25 * 5 + 1);  // the first click of the pair selects row 6
  EXPECT_EQ(f.SelSlot, 6);
  EXPECT_EQ(f.Rejim, rjLoad);
  g.plat.MoveMouseInWindow(h, 190 + 25 * 2 + 12);
  f.FormDblClick();
  EXPECT_EQ(f.SelSlot, 3);
  EXPECT_EQ(f.Rejim, rjPlay);
}

// Settings opened over a banner, the pause or the name entry return to it as it was, closed with
// Esc or with a click on the panel: no level passed twice, no result lost, no pause resumed.
TEST_F(Input, SettingsOverABannerReturnToIt) {
  const struct {
    TRejim mode;
    bool byEsc;
  } cases[] = {
      {rjLevelDone, true},   {rjLevelDone, false},     {rjGameOver, true}, {rjGameOver, false},
      {rjPause, true},       {rjPause, false},         {rjAllDone, true},  {rjAllDone, false},
      {rjRecordEntry, true}, {rjScreenTooSmall, true},
  };
  for (const auto& k : cases) {
    StartLevelOne();
    f.Game.Score = 300;
    switch (k.mode) {
      case rjLevelDone:  // both cars home: the tick passes the level
        f.Game.Car[1].Heading = kOffBoard;
        g.Ticks(2);
        break;
      case rjRecordEntry:
        f.SetREJIM(rjGameOver);
        Key(VK_ESCAPE);
        break;
      default:
        f.SetREJIM(k.mode);
    }
    ASSERT_EQ(f.Rejim, k.mode);
    const int level = f.Game.Level, score = f.Game.Score;
    const TRejim prev = f.PrevRejim;
    const TCar car = f.Game.Car[1];
    const std::vector<int32_t> menu(f.MenuState + 1, f.MenuState + kMenuItems + 1);
    PressMenu(miSettings);
    ASSERT_EQ(f.Rejim, rjSettings);
    const size_t sounds = g.plat.audio.played.size();
    if (k.byEsc)
      Key(VK_ESCAPE);
    else
      Click(f.WinW / 2 - 200, 380);
    g.Ticks(12);
    EXPECT_EQ(f.Rejim, k.mode) << k.mode << (k.byEsc ? " Esc" : " click");
    EXPECT_EQ(f.Game.Level, level) << k.mode;
    EXPECT_EQ(f.Game.Score, score) << k.mode;
    EXPECT_EQ(f.PrevRejim, prev) << k.mode;
    EXPECT_EQ(f.Game.Car[1].Step, car.Step) << k.mode;
    EXPECT_EQ(g.plat.audio.played.size(), sounds) << k.mode << ": no entry sound again";
    for (int i : {miStart, miSave, miLoad, miRecords, miPause, miHelp})
      EXPECT_EQ(f.MenuState[i] == msDisabled, menu[size_t(i - 1)] == msDisabled) << k.mode << i;
  }
}

// What the banners lead to still works after the settings were open over them.
TEST_F(Input, BannersLeadOnAfterTheSettings) {
  StartLevelOne();
  f.Game.Score = 300;
  f.SetREJIM(rjGameOver);
  PressMenu(miSettings);
  Key(VK_ESCAPE);
  Key(VK_ESCAPE);
  EXPECT_EQ(f.Rejim, rjRecordEntry);  // the result reaches the best results
  EXPECT_EQ(f.SaveSlots[f.NewRecordRow].BestScore, 300);
  StartLevelOne();
  f.Game.Car[1].Heading = kOffBoard;
  g.Ticks(2);
  ASSERT_EQ(f.Rejim, rjLevelDone);
  PressMenu(miSettings);
  Key(VK_ESCAPE);
  Key(VK_SPACE);
  EXPECT_EQ(f.Rejim, rjPlay);
  EXPECT_EQ(f.Game.Level, 2);
}

// From play, idle and the about panel closing the settings works as it always did.
TEST_F(Input, SettingsOverPlayIdleAndAboutCloseAsBefore) {
  f.SetREJIM(rjSettings);  // over the about panel: Esc returns there and starts level 1
  Key(VK_ESCAPE);
  EXPECT_EQ(f.Rejim, rjPlay);
  EXPECT_EQ(f.Game.Level, 1);
  f.SetREJIM(rjIdle);
  PressMenu(miSettings);
  Key(VK_ESCAPE);
  EXPECT_EQ(f.Rejim, rjIdle);
}

TEST_F(Input, SettingsOpenedDuringAGameFreezeItAndReturnToIt) {
  StartLevelOne();
  PressMenu(9);
  ASSERT_EQ(f.Rejim, rjSettings);
  const TCar car = f.Game.Car[1];
  const float fuel = f.Game.Fuel;
  g.Ticks(20);
  EXPECT_EQ(f.Game.Car[1].Step, car.Step);
  EXPECT_EQ(f.Game.Fuel, fuel);
  Click(f.WinW / 2 - 200, 380);
  EXPECT_EQ(f.Rejim, rjPlay);
}

TEST_F(Input, SoundEffectsLineOpensTheMixerOnlyWhenItCan) {
  struct Case {
    const char* what;
    int devices;
    bool failedBefore, open, opensNow;
    int before, after;
  };
  const Case cases[] = {
      {"no wave device", 0, false, false, true, 0, 0},
      {"the mixer failed before", 1, true, false, true, 0, 0},
      {"open mixer, off", 1, false, true, true, 1, 0},
      {"open mixer, on", 1, false, true, true, 0, 1},
      {"opens now", 1, false, false, true, 0, 1},
      {"fails to open now", 1, false, false, false, 0, 0},
  };
  const int h = f.WinW / 2;
  for (const Case& c : cases) {
    f.SetREJIM(rjSettings);
    g.plat.audio.waveDevices = c.devices;
    g.plat.audio.openMixerFails = !c.opensNow;
    f.MixerFailed = c.failedBefore;
    f.MixerOpen = c.open;
    f.SoundOn = c.before;
    Click(h - 100, 277);
    EXPECT_EQ(f.SoundOn, c.after) << c.what;
    EXPECT_EQ(f.Rejim, rjSettings) << c.what;
  }
}

TEST_F(Input, MusicLineStartsAndStopsTheMusicAndItsPictureFollows) {
  f.SetREJIM(rjSettings);
  const int h = f.WinW / 2;
  const TMenuRect r = f.MenuRect[9];
  auto picture = [&] {
    std::vector<uint8_t> px;
    for (int y = r.Top; y < r.Bottom; ++y)
      px.insert(px.end(), f.Surface->Rows()[y] + r.Left, f.Surface->Rows()[y] + r.Right);
    return px;
  };
  // No pieces in the folder: switching music on switches it straight off again.
  f.SoundOn = 0;
  f.MusicOn = 0;
  Click(h - 100, 252);
  EXPECT_EQ(f.MusicOn, 0);
  const std::vector<uint8_t> shown = picture();
  f.DrawMenu(9);
  EXPECT_EQ(picture(), shown) << "the settings picture is up to date";
  // With a piece: on starts it, off stops it.
  vortago::test::WriteMidi(g.dir.path / "tune.mid");
  const int plays = g.plat.audio.musicPlays;
  Click(h - 100, 252);
  EXPECT_EQ(f.MusicOn, 1);
  EXPECT_EQ(g.plat.audio.musicPlays, plays + 1);
  const int stops = g.plat.audio.musicStops;
  Click(h - 100, 252);
  EXPECT_EQ(f.MusicOn, 0);
  EXPECT_EQ(g.plat.audio.musicStops, stops + 1);
}

}  // namespace

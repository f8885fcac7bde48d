// The desktop's ways into the game: F1, Pause and Ctrl+Q act as their menu buttons do and only
// where those could be pressed, never while a name is typed; losing the window pauses a game as
// the minimise button does.
#include <gtest/gtest.h>

#include "tests/TestSupport.h"

using namespace vortago;
using vortago::test::GameFixture;

namespace {

struct DesktopKeys : ::testing::Test {
  GameFixture g;
  TForm1& f = g.Create();
  void Key(int code, unsigned shift = 0) { f.OnKeyDown(code, shift); }
  void Enter(TRejim mode) {
    if (mode == rjPlay || mode == rjRecordEntry || mode == rjSave) f.NewGame(1);
    f.SetREJIM(mode);
    ASSERT_EQ(f.Rejim, mode);
  }
};

TEST_F(DesktopKeys, F1OpensTheHelpWhereItsButtonWorks) {
  struct Case {
    TRejim mode;
    TRejim after;
  };
  const Case cases[] = {
      {rjPlay, rjHelp}, {rjIdle, rjHelp},   {rjRecords, rjHelp}, {rjSettings, rjHelp},
      {rjHelp, rjHelp}, {rjPause, rjPause}, {rjAbout, rjAbout},  {rjGameOver, rjGameOver},
  };
  for (const Case& c : cases) {
    Enter(c.mode);
    Key(VK_F1);
    EXPECT_EQ(f.Rejim, c.after) << int(c.mode);
  }
}

TEST_F(DesktopKeys, PauseKeyPausesAndResumes) {
  Enter(rjPlay);
  Key(VK_PAUSE);
  EXPECT_EQ(f.Rejim, rjPause);
  Key(VK_PAUSE);
  EXPECT_EQ(f.Rejim, rjPlay);
  for (TRejim mode : {rjIdle, rjAbout, rjHelp}) {  // Pause does not work there
    Enter(mode);
    Key(VK_PAUSE);
    EXPECT_EQ(f.Rejim, mode);
  }
}

TEST_F(DesktopKeys, WhileANameIsTypedF1AndPauseAreText) {
  Enter(rjRecordEntry);
  f.PlayerName = "AB";
  Key(VK_F1);  // the key's own code, as every other key there
  EXPECT_EQ(f.Rejim, rjRecordEntry);
  EXPECT_EQ(f.PlayerName, "ABp");
  Enter(rjSave);
  f.SlotNameEdit = "X";
  Key(VK_PAUSE);
  Key(VK_F1);
  EXPECT_EQ(f.Rejim, rjSave);
  EXPECT_EQ(f.SlotNameEdit, "X");  // neither types anything in a slot name
}

TEST_F(DesktopKeys, CtrlQClosesInEveryMode) {
  for (TRejim mode : {rjAbout, rjPlay, rjPause, rjRecordEntry, rjSave, rjScreenTooSmall}) {
    GameFixture game;
    TForm1& form = game.Create();
    if (mode != rjAbout) form.NewGame(1);
    form.SetREJIM(mode);
    form.OnKeyDown(VK_Q, ssCtrl);
    EXPECT_TRUE(game.plat.closed) << int(mode);
  }
}

TEST_F(DesktopKeys, QWithoutCtrlOrWithAltIsNoQuit) {
  Enter(rjSave);
  f.SlotNameEdit = "";
  Key(VK_Q);
  Key(VK_Q, ssCtrl | ssAlt);  // AltGr on some layouts
  EXPECT_FALSE(g.plat.closed);
  EXPECT_EQ(f.SlotNameEdit, "QQ");
}

TEST_F(DesktopKeys, LosingTheWindowPausesAGameAsMinimisingDoes) {
  Enter(rjPlay);
  f.OnDeactivate();
  EXPECT_EQ(f.Rejim, rjPause);
  EXPECT_EQ(f.PrevRejim, rjPlay);
  f.OnDeactivate();  // minimised after losing the keyboard: still paused, not resumed
  EXPECT_EQ(f.Rejim, rjPause);
  EXPECT_FALSE(g.plat.minimized);  // the game does not minimise itself for it
  for (TRejim mode : {rjAbout, rjHelp, rjSettings, rjGameOver, rjRecordEntry}) {
    Enter(mode);
    f.OnDeactivate();
    EXPECT_EQ(f.Rejim, mode);
  }
}

}  // namespace

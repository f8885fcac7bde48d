// Game modes: entering a mode covers or redraws the board, plays the mode's sound, enables the
// menu buttons that work in it and performs its entry actions.
#include "app/Unit1.h"

namespace vortago {

namespace {

bool CoversBoard(TRejim n) { return n == rjPause || n == rjRecords || n == rjHelp || n == rjLoad; }

bool IsSilentMode(TRejim n) {
  return n == rjPlay || n == rjIdle || n == rjLevelDone || n == rjRecordEntry || n == rjAbout;
}

// The modes the settings panel enters afresh when it closes; over any other it was opened over a
// banner, the pause or a panel, and returns to it as it was.
bool SettingsReturnThroughPrevRejim(TRejim r) { return r == rjPlay || r == rjIdle || r == rjAbout; }

// The banners, the pause and the name entry lead on only one way (a key, a click, the Pause
// button): the settings opened over them keep their menu.
bool KeepsItsMenuUnderSettings(TRejim r) {
  return r == rjPause || r == rjGameOver || r == rjLevelDone || r == rjAllDone ||
         r == rjScreenTooSmall || r == rjRecordEntry;
}

// The menu items whose states the modes set.
constexpr int kModeItems[] = {miStart, miSave, miLoad,   miRecords,
                              miPause, miHelp, miSlower, miFaster};

}  // namespace

void TForm1::SetREJIM(TRejim n) {
  // Opening the settings remembers what they were opened over (opened again, they keep it).
  if (n == rjSettings && Rejim != rjSettings) {
    SettingsOver = SettingsReturnThroughPrevRejim(Rejim) ? rjSettings : Rejim;
    for (int i : kModeItems)
      SettingsOverMenu[i] = MenuState[i] > msNormal ? msNormal : MenuState[i];
  } else if (n != rjSettings) {
    SettingsOver = rjSettings;
  }
  if (Rejim == rjGameOver) DrawFon();
  // A paused game cannot be studied: the board is covered at once.
  if (Rejim == rjPlay && CoversBoard(n)) DrawClearMas();
  // The settings panel is smaller than the about panel.
  if (Rejim == rjAbout && n == rjSettings) DrawMas();

  if (n == rjLevelDone)
    PlayNewWav(SndFanfare);
  else if (!IsSilentMode(n))
    PlayNewWav(SndPanel);

  Rejim = n;

  for (int i = miStart; i <= miHelp; ++i) MenuState[i] = msNormal;
  for (int i : {miSave, miPause, miSlower, miFaster}) MenuState[i] = msDisabled;

  switch (n) {
    case rjPlay:
      MenuState[miPause] = MenuState[miSlower] = MenuState[miFaster] = msNormal;
      PrevRejim = rjPlay;
      // Saving only while car 1 still stands on its start road.
      if (Game.Car[1].X == 0 && Game.Car[1].Heading < 5) MenuState[miSave] = msNormal;
      break;
    case rjPause:
      for (int i = miStart; i <= miHelp; ++i) MenuState[i] = msDisabled;
      MenuState[miPause] = msNormal;
      break;
    case rjRecords:
      MenuState[miRecords] = msDisabled;
      break;
    case rjHelp:
      MenuState[miHelp] = msDisabled;
      break;
    case rjLoad:
      MenuState[miLoad] = msDisabled;
      break;
    case rjGameOver:
    case rjLevelDone:
    case rjSave:
    case rjScreenTooSmall:
    case rjRecordEntry:
    case rjAllDone:
    case rjAbout:
      for (int i = miStart; i <= miHelp; ++i) MenuState[i] = msDisabled;
      break;
    case rjIdle:
      PrevRejim = rjIdle;
      BlankStatusLine();
      break;
    case rjSettings:
      // Over a banner or the pause the menu stays as it was there, so that nothing leaves that
      // mode behind the settings' back.
      if (KeepsItsMenuUnderSettings(SettingsOver))
        for (int i : kModeItems) MenuState[i] = SettingsOverMenu[i];
      break;
  }

  if (n == rjAbout) PrevRejim = rjAbout;
  if (n == rjGameOver) PrevRejim = rjIdle;
  if (n == rjSave) SlotNameEdit = SaveSlots[SelSlot >= 1 && SelSlot <= 10 ? SelSlot : 1].SlotName;
  if (n == rjAllDone) PrevRejim = rjIdle;

  for (int i = miStart; i <= miHelp; ++i) DrawMenu(i);
}

// Closing the settings: over play, idle or the about panel the mode to return to is entered as
// for every panel; over anything else that mode comes back as it was, without its entry sound or
// actions (a level-passed banner would pass the next level too, a game-over banner lose its
// result, a pause resume the game).
void TForm1::CloseSettings() {
  if (SettingsOver == rjSettings) {
    SetREJIM(PrevRejim);
    return;
  }
  Rejim = SettingsOver;
  SettingsOver = rjSettings;
  for (int i : kModeItems) MenuState[i] = SettingsOverMenu[i];
  // The level-passed banner shows the board as the game left it, which the settings covered.
  if (Rejim == rjLevelDone) {
    DrawMas();
    DrawRightRoad();
  }
  for (int i = miStart; i <= miHelp; ++i) DrawMenu(i);
}

}  // namespace vortago

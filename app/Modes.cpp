// Game modes: entering a mode covers or redraws the board, plays the mode's sound, enables the
// menu buttons that work in it and performs its entry actions.
#include "app/Unit1.h"

namespace vortago {

namespace {

bool CoversBoard(TRejim n) { return n == rjPause || n == rjRecords || n == rjHelp || n == rjLoad; }

bool IsSilentMode(TRejim n) {
  return n == rjPlay || n == rjIdle || n == rjLevelDone || n == rjRecordEntry || n == rjAbout;
}

}  // namespace

void TForm1::SetREJIM(TRejim n) {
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

  for (int i = 1; i <= 6; ++i) MenuState[i] = 0;
  for (int i : {2, 5, 10, 11}) MenuState[i] = -1;

  switch (n) {
    case rjPlay:
      MenuState[5] = MenuState[10] = MenuState[11] = 0;
      PrevRejim = rjPlay;
      // Saving only while car 1 still stands on its start road.
      if (Car[1].X == 0 && Car[1].Heading < 5) MenuState[2] = 0;
      break;
    case rjPause:
      for (int i = 1; i <= 6; ++i) MenuState[i] = -1;
      MenuState[5] = 0;
      break;
    case rjRecords:
      MenuState[4] = -1;
      break;
    case rjHelp:
      MenuState[6] = -1;
      break;
    case rjLoad:
      MenuState[3] = -1;
      break;
    case rjGameOver:
    case rjLevelDone:
    case rjSave:
    case rjScreenTooSmall:
    case rjRecordEntry:
    case rjAllDone:
    case rjAbout:
      for (int i = 1; i <= 6; ++i) MenuState[i] = -1;
      break;
    case rjIdle:
      PrevRejim = rjIdle;
      BlankStatusLine();
      break;
    case rjSettings:
      break;
  }

  if (n == rjAbout) PrevRejim = rjAbout;
  if (n == rjGameOver) PrevRejim = rjIdle;
  if (n == rjSave) SlotNameEdit = SaveSlots[SelSlot >= 1 && SelSlot <= 10 ? SelSlot : 1].SlotName;
  if (n == rjAllDone) {
    // The fuel left counts once more when the last level is won.
    Score += CreditedPoints(Fuel);
    PrevRejim = rjIdle;
  }

  for (int i = 1; i <= 6; ++i) DrawMenu(i);
}

}  // namespace vortago

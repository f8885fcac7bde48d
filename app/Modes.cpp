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

  for (int i = miStart; i <= miHelp; ++i) MenuState[i] = msNormal;
  for (int i : {miSave, miPause, miSlower, miFaster}) MenuState[i] = msDisabled;

  switch (n) {
    case rjPlay:
      MenuState[miPause] = MenuState[miSlower] = MenuState[miFaster] = msNormal;
      PrevRejim = rjPlay;
      // Saving only while car 1 still stands on its start road.
      if (Car[1].X == 0 && Car[1].Heading < 5) MenuState[miSave] = msNormal;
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

  for (int i = miStart; i <= miHelp; ++i) DrawMenu(i);
}

}  // namespace vortago

// The rules a running game keeps: one empty place, cars where cars can be, fuel, the mode, the
// menu buttons the mode enables, and the window as SetNewSize sizes it.
#include "tools/play/Invariants.h"

#include <string>

namespace vortago::play {

namespace {

bool KnownMode(TRejim r) {
  switch (r) {
    case rjPlay:
    case rjPause:
    case rjRecords:
    case rjHelp:
    case rjGameOver:
    case rjIdle:
    case rjLevelDone:
    case rjSave:
    case rjLoad:
    case rjScreenTooSmall:
    case rjSettings:
    case rjRecordEntry:
    case rjAllDone:
    case rjAbout:
      return true;
  }
  return false;
}

std::string BoardRule(const TForm1& f) {
  if (f.Game.Cols < 1 || f.Game.Cols > 11 || f.Game.Rows < 1 || f.Game.Rows > 8)
    return "board size";
  int holes = 0;
  for (int x = 0; x <= f.Game.Cols + 1; ++x)
    for (int y = 1; y <= f.Game.Rows; ++y) {
      const TCell& c = *f.Game.MasAt(x, y);
      if (c.Kind > 10) return "tile kind";
      const bool roadColumn = x == 0 || x == f.Game.Cols + 1;
      if (roadColumn && c.Kind == 0) return "an empty place in a road column";
      if (!roadColumn && c.Kind == 0) ++holes;
    }
  if (holes != 1) return "exactly one empty place (" + std::to_string(holes) + ")";
  const TCell* hole = f.Game.MasAt(f.Game.HoleNewX, f.Game.HoleNewY);
  if (!hole || f.Game.HoleNewX < 1 || f.Game.HoleNewX > f.Game.Cols || hole->Kind != 0)
    return "the empty place is not where the game thinks";
  if (f.Game.SlideDX != 0 && f.Game.SlideDY != 0) return "two slides at once";
  if (f.Game.SlideDX % 20 != 0 || f.Game.SlideDY % 20 != 0 || f.Game.SlideDX < -60 ||
      f.Game.SlideDX > 60 || f.Game.SlideDY < -60 || f.Game.SlideDY > 60)
    return "slide offset";
  return {};
}

std::string CarRule(const TForm1& f) {
  for (int n = 1; n <= 2; ++n) {
    const TCar& c = f.Game.Car[n];
    if (c.Heading == 16) continue;  // not started yet, or parked at home
    if (c.Heading > 16) return "car heading";
    // A car that drove off the bottom stays below the board for the game-over picture.
    const int lowest = f.Rejim == rjPlay ? f.Game.Rows : f.Game.Rows + 1;
    if (c.X > f.Game.Cols + 1 || c.Y < 1 || c.Y > lowest)
      return "car " + std::to_string(n) + " off the board";
    if (c.Step > 40 || c.InDir > 3 || c.OutDir > 3) return "car fields";
  }
  return {};
}

std::string ScoreRule(const TForm1& f) {
  if (f.Rejim == rjPlay && !(f.Game.Fuel >= 0)) return "fuel below zero in play";
  for (int n = 1; n <= 2; ++n) {
    int flags = 0;
    for (int x = 1; x <= f.Game.Cols + 1; ++x)
      for (int y = 1; y <= f.Game.Rows; ++y) {
        const TCell& c = *f.Game.MasAt(x, y);
        flags += c.ObjX[2] != 0 && c.ObjKind[2] == (n == 1 ? okFlag1 : okFlag2);
      }
    if (f.Game.FlagsLeft[n] != flags) return "flags left " + std::to_string(n);
  }
  if (f.Game.Speed < 1 || f.Game.Speed > 5) return "speed";
  return {};
}

// Which of the menu items Start..Help, Slower and Faster the mode enables (the frame tick may
// take Save away).
bool Enabled(TRejim r, int item) {
  switch (r) {
    case rjPlay:
      return true;
    case rjPause:
      return item == miPause;
    case rjRecords:
      return item == miStart || item == miLoad || item == miHelp;
    case rjHelp:
      return item == miStart || item == miLoad || item == miRecords;
    case rjLoad:
      return item == miStart || item == miRecords || item == miHelp;
    case rjIdle:
    case rjSettings:
      return item == miStart || item == miLoad || item == miRecords || item == miHelp;
    default:
      return false;
  }
}

// The items Start..Help, Slower and Faster as mode `m` enables them.
bool MenuAsIn(const TForm1& f, TRejim m) {
  for (int i : {miStart, miSave, miLoad, miRecords, miPause, miHelp, miSlower, miFaster}) {
    const bool on = f.MenuState[i] >= msNormal;
    if (m == rjPlay && i == miSave) {
      // The next game step takes Save away once car 1 has driven off its start road.
      const TCar& c = f.Game.Car[1];
      if (on && c.X != 0 && !(c.X == 1 && c.Step == 0)) return false;
      continue;
    }
    if (on != Enabled(m, i)) return false;
  }
  return true;
}

std::string MenuRule(const TForm1& f) {
  for (int i = miStart; i <= miFaster; ++i)
    if (f.MenuState[i] < msDisabled || f.MenuState[i] > msPressed)
      return "menu state " + std::to_string(i);
  for (int i : {miMinimize, miClose, miSettings})
    if (f.MenuState[i] < msNormal) return "menu item " + std::to_string(i) + " disabled";
  // The settings opened over a banner or the pause keep that mode's menu.
  const bool settingsOver = f.Rejim == rjSettings && MenuAsIn(f, f.SettingsOver);
  if (!MenuAsIn(f, f.Rejim) && !settingsOver) return "the menu items in this mode";
  return {};
}

// The window as SetNewSize sizes it: the board's size, or cut to the screen.
std::string WindowRule(const TForm1& f, WindowSeen w) {
  const bool wideCut = f.WinW == w.screenWidth && f.Game.Cols == (f.WinW - 160) / 80;
  if (f.WinW != TForm1::WindowWidthFor(f.Game.Cols) && !wideCut) return "window width";
  const bool highCut = f.WinH == w.screenHeight + 10 && f.Game.Rows == (f.WinH - 130) / 80;
  if (f.WinH != TForm1::WindowHeightFor(f.Game.Rows) && !highCut) return "window height";
  if (w.width != f.WinW || w.height != f.WinH) return "the platform's window is another size";
  return {};
}

}  // namespace

std::string BrokenInvariant(const TForm1& f, WindowSeen window) {
  if (!KnownMode(f.Rejim)) return "unknown mode";
  for (const std::string& broken :
       {BoardRule(f), CarRule(f), ScoreRule(f), MenuRule(f), WindowRule(f, window)})
    if (!broken.empty()) return broken;
  return {};
}

}  // namespace vortago::play

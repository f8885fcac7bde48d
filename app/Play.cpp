// The window's side of play: a new level is built by the rules and then shown, and the events the
// rules recorded are carried out in their order.
#include "app/Unit1.h"

namespace vortago {

void TForm1::NewGame(int level) {
  Plat.SetTimerEnabled(false);
  Game.BeginLevel(level);
  SetNewSize();  // may cut the board to the screen and ends any slide
  Game.StartLevel();
  RunGameEvents();
  DrawMas();  // no slide is running: the sizing has ended it
  DrawFon();
  CreateWinRGN();
  if (WinW < 800)
    SetREJIM(rjScreenTooSmall);
  else
    SetREJIM(level == 0 ? rjAbout : rjPlay);
  Plat.SetTimerEnabled(true);
}

void TForm1::RunGameEvents() {
  for (const TGameEvent& e : Game.TakeEvents()) {
    if (e.Kind == TGameEvent::Sound)
      PlayNewWav(e.Value);
    else
      SetREJIM(TRejim(e.Value));
  }
}

}  // namespace vortago

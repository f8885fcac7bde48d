// The frame tick of the window: every 50 ms the board and the current mode's picture are drawn
// around the rules of the tick (game/Tick.cpp), whose events are carried out as they come. One
// repaint request ends every tick.
#include "app/Unit1.h"
#include "ui/Layout.h"

namespace vortago {

namespace {

constexpr int kMessageWindow = 0;

constexpr ModeFrame kModeFrames[] = {
    {rjPause, 250, 6, 2, kMessageWindow},
    {rjRecords, 120, 16, 10, pnRecords},
    {rjHelp, 40, 20, 14, pnHelp},
    {rjGameOver, 250, 6, 2, kMessageWindow},
    {rjLevelDone, 250, 6, 2, kMessageWindow},
    {rjSave, 120, 6, 11, pnSave},
    {rjLoad, 120, 6, 11, pnLoad},
    {rjScreenTooSmall, 250, 6, 2, kMessageWindow},
    {rjSettings, 200, 16, 6, pnSettings},
    {rjRecordEntry, 120, 16, 10, pnRecordEntry},
    {rjAllDone, 200, 20, 6, pnCongrats},
    {rjAbout, 150, 20, 8, pnAbout},
};

}  // namespace

const ModeFrame* FrameOf(TRejim mode) {
  for (const ModeFrame& f : kModeFrames)
    if (f.mode == mode) return &f;
  return nullptr;
}

namespace {

constexpr TColor kPopupYellow = 0x00FFFF;  // Windows colour values
constexpr TColor kPopupAqua = 0xFFFF00;
constexpr TColor kPopupRed = 0x0000FF;

}  // namespace

void TForm1::DrawModePicture() {
  if (Rejim == rjPlay || Rejim == rjGameOver || Rejim == rjLevelDone || Rejim == rjScreenTooSmall)
    DrawCar();
  const ModeFrame* f = FrameOf(Rejim);
  if (!f) return;
  DrawWin(0, f->top, f->columns, f->rows);
  if (f->panel == kMessageWindow)
    DrawMessageWindow();
  else
    DrawInWin(f->panel);
}

void TForm1::DrawPopups() {
  for (int n = 1; n <= 2; ++n) {
    const TCar& car = Game.Car[n];
    if (car.Heading >= kOffBoard || car.PopupTime == 0) continue;
    // The points really credited rise 2 pixels a tick above the car; this tick counts already.
    const int points = Game.CreditedPoints(Game.ScoreDelta);
    const TColor color = Game.ScoreDelta > 0 ? (n == 1 ? kPopupYellow : kPopupAqua) : kPopupRed;
    if (Surface) Surface->GetCanvas().Brush.Style = TBrushStyle::bsClear;
    ShadowText(CellLeft(car.X) + 25, CellTop(car.Y) + 2 * (car.PopupTime - 1), color,
               std::to_string(points));
  }
}

void TForm1::Timer1Timer() {
  Game.CountFrame();

  const bool gameStep = Game.GameStepDue();
  if (!gameStep) {
    // Not a game step: in play the board, the cars and the slide still move on.
    if (Rejim == rjPlay) {
      DrawMas();
      DrawRightRoad();
      DrawCar();
      Game.AdvanceSlide();
    }
  } else {
    if (Rejim == rjPlay || PrevRejim == rjIdle) {
      DrawMas();
      DrawRightRoad();
    }
    // A panel opened during a game hides the board.
    if (PrevRejim == rjPlay && Rejim != rjPlay && Rejim != rjGameOver && Rejim != rjLevelDone &&
        Rejim != rjAllDone)
      DrawClearMas();
    if (Rejim == rjAllDone) Game.TurnWinnerCar();
    DrawModePicture();

    if (Rejim == rjPlay) {
      // Saving only at the start: once car 1 has left the left road, Save is disabled.
      if (MenuState[miSave] != msDisabled && Game.Car[1].X > 0) {
        MenuState[miSave] = msDisabled;
        DrawMenu(miSave);
      }
      Game.GameStep();
      RunGameEvents();
    }

    if (Rejim == rjPlay || Rejim == rjGameOver) DrawInWin(pnStatus);
  }
  // The menu follows the pointer on every tick, whatever the speed.
  UpdateMenuHover();
  if (gameStep) PollMusic();

  if (Rejim == rjPlay) {
    DrawPopups();
    Game.BurnFuelAndPopups();
    RunGameEvents();
  }

  Game.CountSpeed();

  Plat.Invalidate();
}

}  // namespace vortago

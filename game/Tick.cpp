// The frame tick: every 50 ms the board and the current mode's picture are drawn; every Speed-th
// tick is also a game step in which the slide advances and the cars move. Fuel burns every fourth
// tick whatever the speed. One repaint request ends every tick.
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
  // The congratulation panel turns its car pictures one step per tick.
  if (Rejim == rjAllDone) Car[1].Heading = uint8_t((Car[1].Heading + 1) % kHeadings);
  DrawWin(0, f->top, f->columns, f->rows);
  if (f->panel == kMessageWindow)
    DrawMessageWindow();
  else
    DrawInWin(f->panel);
}

void TForm1::BurnFuelAndPopups() {
  for (int n = 1; n <= 2; ++n) {
    TCar& car = Car[n];
    if (car.Heading >= kOffBoard) continue;
    if (FuelTick == 0 && car.StopTime == 0) Fuel = float(double(Fuel) - 0.1);
    // The game ends once: a second car on the same tick does not enter game over again.
    if (Fuel <= 0 && Rejim == rjPlay) SetREJIM(rjGameOver);
    if (car.PopupTime > 0) {
      --car.PopupTime;
      // The points really credited rise 2 pixels a tick above the car.
      const int points = CreditedPoints(ScoreDelta);
      const TColor color = ScoreDelta > 0 ? (n == 1 ? kPopupYellow : kPopupAqua) : kPopupRed;
      if (Surface) Surface->GetCanvas().Brush.Style = TBrushStyle::bsClear;
      ShadowText(CellLeft(car.X) + 25, CellTop(car.Y) + 2 * car.PopupTime, color,
                 std::to_string(points));
    }
  }
}

void TForm1::Timer1Timer() {
  FlagFrame = (FlagFrame + 1) % 7;
  FuelTick = (FuelTick + 1) % 4;

  const bool gameStep = SpeedCount < 1;
  if (!gameStep) {
    // Not a game step: in play the board, the cars and the slide still move on.
    if (Rejim == rjPlay) {
      DrawMas();
      DrawRightRoad();
      DrawCar();
      AdvanceSlide();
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
    DrawModePicture();

    if (Rejim == rjPlay) {
      // Saving only at the start: once car 1 has left the left road, Save is disabled.
      if (MenuState[miSave] != msDisabled && Car[1].X > 0) {
        MenuState[miSave] = msDisabled;
        DrawMenu(miSave);
      }
      AdvanceSlide();
      for (int n = 1; n <= 2; ++n)
        if (Rejim == rjPlay && Car[n].Heading < kOffBoard) CarStep(n);
      // Only a game still running can pass its level (a car's step may just have ended it).
      if (Rejim == rjPlay && Car[1].Heading == kOffBoard && Car[2].Heading == kOffBoard) {
        ++Level;
        SetREJIM(rjLevelDone);
      }
    }

    if (Rejim == rjPlay || Rejim == rjGameOver) DrawInWin(pnStatus);
  }
  // The menu follows the pointer on every tick, whatever the speed.
  UpdateMenuHover();
  if (gameStep) PollMusic();

  if (Rejim == rjPlay) BurnFuelAndPopups();

  if (SpeedCount < 1) SpeedCount = Speed;
  --SpeedCount;

  Plat.Invalidate();
}

}  // namespace vortago

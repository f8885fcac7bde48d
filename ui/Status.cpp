// The status display: level, score, fuel, flags left, speed dial and the blinking stop sign.
#include <algorithm>

#include "app/Unit1.h"
#include "ui/Layout.h"
#include "ui/Texts.h"

namespace vortago {

namespace {

struct Needle {
  TPoint from, to;  // offsets from (C, H)
};

// The dial's needle for Speed 1 (fastest, pointing right) .. 5 (slowest, pointing left).
constexpr Needle kNeedles[6] = {
    {},
    {{-68, -50}, {-54, -53}},
    {{-68, -50}, {-59, -61}},
    {{-68, -50}, {-68, -64}},
    {{-69, -50}, {-80, -61}},
    {{-69, -50}, {-83, -54}},
};

}  // namespace

void TForm1::DrawStatus() {
  if (!Surface) return;
  const UiTexts& t = Texts();
  TCanvas& canvas = Surface->GetCanvas();
  const int c = WinW / 2;
  const int h = WinH;
  BlankStatusLine();
  canvas.Font.Size = FontSize - 1;
  ShadowText(c + kStatusLevelArea.Left, h - 95, TileColorA,
             t.StatusLevel + std::to_string(Game.Level));
  ShadowText(c + kStatusScoreArea.Left, h - 95, Game.Score < 0 ? clRed : TileColorA,
             t.StatusScore + std::to_string(Game.Score));
  // the fuel figure sits on an opaque black ground
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = clBlack;
  ShadowText(c + kStatusFuelArea.Left, h - 95, Game.Fuel < 100.0f ? clRed : TileColorA,
             t.StatusFuel + std::to_string(RoundHalfEven(Game.Fuel)));
  canvas.Brush.Color = GreyColor;
  canvas.FillRect({c - 115, h - 47, c + 112, h - 10});
  // a car at a stop sign blinks the sign over its cell
  for (int n = 1; n <= 2; ++n)
    if (Game.Car[n].StopTime > 0 && Game.Car[n].StopTime % 4 == 0)
      DrawSprite(SprStop, CellLeft(Game.Car[n].X) + 30, CellTop(Game.Car[n].Y) + 28);
  if (Rejim != rjPlay) return;
  DrawSprite(SprDial, c - 91, h - 72);
  if (Game.Speed >= 1 && Game.Speed <= 5) {
    const Needle& nd = kNeedles[Game.Speed];
    canvas.Pen.Color = clRed;
    canvas.MoveTo(c + nd.from.X, h + nd.from.Y);
    canvas.LineTo(c + nd.to.X, h + nd.to.Y);
  }
  DrawMenu(miSlower);
  DrawMenu(miFaster);
  canvas.Font.Size = FontSize - 1;
  DrawFlagsLeft(Game.FlagsLeft[1], SprFlagIcon1, h - 28, h - 30, Game.Car[1], clYellow);
  DrawFlagsLeft(Game.FlagsLeft[2], SprFlagIcon2, h - 46, h - 47, Game.Car[2], clAqua);
}

// The display face under all three texts, up to and with the right end cap, so that a shorter
// figure leaves nothing of a longer one behind (a text that ran past the face is wiped too).
void TForm1::BlankStatusLine() {
  const int c = WinW / 2;
  for (int j = 0; j <= 12; ++j) DrawSprite(SprStatusBack, c - 130 + 20 * j, WinH - 100);
  DrawSprite(SprStatusRight, c + 130, WinH - 100);
}

void TForm1::DrawFlagsLeft(int n, int sprite, int iconY, int textY, const TCar& car,
                           TColor textColor) {
  const int c = WinW / 2;
  if (n > 0) {
    // the icons close up when there are more than 21 of them
    const int step = std::min(210 / n, 10);
    for (int j = 0; j < n; ++j) DrawSprite(sprite, c - 110 + step * j, iconY);
  } else if (n == 0 && car.Heading < kOffBoard) {
    ShadowText(c - 110, textY, textColor, Texts().ToFinish);
  }
}

}  // namespace vortago

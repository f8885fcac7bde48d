// Board rendering: background, roads, frame, tiles with their objects, cars, boxes and shadowed text.
#include "app/Unit1.h"

namespace vortago {

void TForm1::ComposeTileStrip() {}
void TForm1::DrawFon() {}
void TForm1::DrawLeftRoad() {}
void TForm1::DrawRightRoad() {}
void TForm1::DrawFinish() {}
void TForm1::DrawMas() {}
void TForm1::DrawMasXY(int, int, int, int) {}
void TForm1::FillBlack(int, int) {}
void TForm1::DrawClearMas() {}
void TForm1::DrawCar() {}
void TForm1::DrawWin(int, int, int, int) {}
void TForm1::ShadowText(int, int, TColor, const std::string&) {}
void TForm1::DrawSprite(int, int, int) {}

}  // namespace vortago

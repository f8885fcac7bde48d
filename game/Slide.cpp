// Sliding a tile into the empty place, its animation, and turning a tile.
#include "app/Unit1.h"

namespace vortago {

void TForm1::MoveMas(int) {}
void TForm1::TurnTile(int, int) {}
void TForm1::AdvanceSlide() {}

}  // namespace vortago

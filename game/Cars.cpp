// Car motion: the start, one game step through a tile, and passing into the next tile.
#include "app/Unit1.h"

namespace vortago {

void TForm1::StartCAR(int) {}
void TForm1::CarStep(int) {}
void TForm1::MoveCar(int) {}
bool TForm1::CellHasCar(int, int) const { return false; }

}  // namespace vortago

// The frame tick: one 50 ms step of drawing and, every Speed-th tick, of the game.
#include "app/Unit1.h"

namespace vortago {

void TForm1::Timer1Timer() {}

}  // namespace vortago

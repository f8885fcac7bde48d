// The status display: level, score, fuel, flags left, speed dial and the blinking stop sign.
#include "app/Unit1.h"

namespace vortago {

void TForm1::DrawStatus() {}

}  // namespace vortago

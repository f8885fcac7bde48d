// The three options kept in the settings store between runs.
#include "app/Unit1.h"

namespace vortago {

void TForm1::ReadSettings() {}
void TForm1::WriteSettings() {}

}  // namespace vortago

// The menu bar: drawing the eleven items in their states, hover, tooltip and cursor.
#include "app/Unit1.h"

namespace vortago {

void TForm1::DrawMenu(int) {}
void TForm1::UpdateMenuHover() {}

}  // namespace vortago

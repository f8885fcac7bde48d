// The panels and message windows drawn over the board, and their hand areas.
#include "app/Unit1.h"

namespace vortago {

void TForm1::DrawInWin(int) {}
void TForm1::DrawMessageWindow() {}
bool TForm1::InHandArea(int, int) const { return false; }

}  // namespace vortago

// Keyboard and mouse commands in every mode.
#include "app/Unit1.h"

namespace vortago {

void TForm1::FormKeyDown(int&, unsigned) {}
void TForm1::FormMouseDown(MouseButton, unsigned, int, int) {}
void TForm1::FormMouseUp(MouseButton, unsigned, int, int) {}
void TForm1::FormDblClick() {}
void TForm1::LevelOneStart() {}

}  // namespace vortago

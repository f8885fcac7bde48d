// Game modes: entering a mode, its sound, its menu states and entry actions.
#include "app/Unit1.h"

namespace vortago {

void TForm1::SetREJIM(TRejim n) { Rejim = n; }

}  // namespace vortago

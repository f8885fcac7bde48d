// The help text and its breaking into justified lines of placed words.
#include "app/Unit1.h"

namespace vortago {

void TForm1::CreateListHelp() {}

}  // namespace vortago

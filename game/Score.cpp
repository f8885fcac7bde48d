// Best results: entering a finished game's score and storing the player's name.
#include "app/Unit1.h"

namespace vortago {

void TForm1::SetScore() {}
void TForm1::SetNewSCORE() {}

}  // namespace vortago

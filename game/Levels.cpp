// The playfield: starting a level and filling the board from the level recipe.
#include "app/Unit1.h"

namespace vortago {

void TForm1::NewGame(int) {}
void TForm1::CreateMas() {}
int TForm1::Rand(int) { return 0; }
void TForm1::SeedRandom(uint64_t seed) { RandGen.seed(seed); }
TCell* TForm1::MasAt(int, int) { return nullptr; }
const TCell* TForm1::MasAt(int, int) const { return nullptr; }

}  // namespace vortago

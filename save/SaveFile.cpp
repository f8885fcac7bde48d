// The save file: ten slots and the best results in scrambled lines.
#include "app/Unit1.h"

namespace vortago {

std::string TForm1::Shifr(int, const std::string& text) { return text; }
std::string TForm1::ReShifr(int, const std::string& text) { return text; }
void TForm1::SaveGame(int) {}
bool TForm1::LoadGame(int) { return false; }

}  // namespace vortago

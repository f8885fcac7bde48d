// Sound effects through the mixer, and the two volume sliders.
#include "app/Unit1.h"

namespace vortago {

void TForm1::OpenWaveMix() {}
void TForm1::PlayNewWav(int) {}
void TForm1::MMWomDone(int) {}
void TForm1::SetVolume(int) {}
void TForm1::GetSystemVolume(int) {}
void TForm1::DrawVolume(int, int, int, int, int, TColor) {}
void TForm1::FreeWaves() {}

}  // namespace vortago

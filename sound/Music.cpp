// Background music: a random MIDI file of the program's folder, one after another.
#include "app/Unit1.h"

namespace vortago {

void TForm1::PlayNewMidi() {}
void TForm1::MusicSwitched() {}
bool TForm1::MusicStopped() { return true; }
void TForm1::StopMusic() {}

}  // namespace vortago

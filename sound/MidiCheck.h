// A look inside a MIDI file before it is handed to the player: a file the synthesiser would stop
// at once (not a standard MIDI file, or without a single note it can reach) is not worth opening.
#pragma once

#include <bitset>
#include <string>

namespace vortago {

// True when `bytes` hold a standard MIDI file (bare or in a RIFF RMID wrapper) with a sound header
// and at least one note that sounds, read as a player reads: track by track, each up to its end
// or its first broken event, a file cut short up to where it stops.
bool MidiHasNotes(const std::string& bytes);

// The programs that program changes of the file choose, on any channel, read the same way.
std::bitset<128> MidiPrograms(const std::string& bytes);

}  // namespace vortago

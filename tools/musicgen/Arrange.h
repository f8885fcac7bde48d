// Turns a written piece into MIDI tracks: the melody as written, chords, bass and drums by rule.
#pragma once

#include <vector>

#include "Midi.h"
#include "Score.h"

namespace musicgen {

constexpr int kPartCount = 4;
extern const char* const kPartNames[kPartCount];  // "melody", "chords", "bass", "drums"

// The tempo track followed by the four parts, in the order of kPartNames.
std::vector<Track> Arrange(const Piece& piece);

}  // namespace musicgen

// The nine sounds of the game, each drawn by its own recipe at its own length.
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kSoundCount = 9;
// Lengths in seconds: warning, fanfare, pickup, hum, skid, engine start, crash, panel, tile click.
extern const double kSoundSeconds[kSoundCount];

// Sound n (0..8) as 8-bit unsigned samples at kRate, exactly SamplesFor(kSoundSeconds[n]) long.
std::vector<uint8_t> MakeSound(int n);

}  // namespace soundgen

// The nine sounds of the game, each drawn by its own recipe at its own length.
#pragma once

#include <cstdint>
#include <vector>

#include "sound/SoundNumbers.h"

namespace soundgen {

constexpr int kSoundCount = vortago::kSoundCount;

// Sound n (a vortago::TSound) as 8-bit unsigned samples at kRate, as long as its recipe says.
std::vector<uint8_t> MakeSound(int n);

}  // namespace soundgen

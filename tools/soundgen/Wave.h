// RIFF WAVE images of 8-bit mono PCM sound.
#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

// The whole file: RIFF header, "fmt " chunk (PCM, 1 channel, 8 bits) and "data" chunk.
std::vector<uint8_t> WaveFile(const std::vector<uint8_t>& samples, int rate);

}  // namespace soundgen

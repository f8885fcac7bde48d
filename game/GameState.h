// The game's state as one plain value: everything the rules read and write, copyable, comparable
// and hashable, with no pointer into the window.
#pragma once

#include <cstdint>
#include <random>

#include "game/GameTypes.h"

namespace vortago {

struct TGameState {
  // level and board
  int32_t Level = 1;
  int32_t Cols = 8;
  int32_t Rows = 6;
  TCell Mas[13][8]{};  // Mas[x][y - 1]: 13 columns of 8 cells, column after column
  int32_t HoleX = 1, HoleY = 1, HoleNewX = 1, HoleNewY = 1;
  int32_t SlideDX = 0, SlideDY = 0;
  int32_t FlagsLeft[3] = {0, 0, 0};  // 1..2

  // cars, fuel and score
  TCar Car[3]{};  // 1..2
  int32_t Car2Delay = 0;
  float Fuel = 0;
  int32_t Score = 0;
  int32_t ScoreDelta = 0;

  // the clock of the frame tick
  int32_t FlagFrame = 0;
  int32_t FuelTick = 0;
  int32_t SpeedCount = 0;
  int32_t Speed = 2;

  // the option of turning tiles, as stored (1 = on; any other digit is off but halves the score)
  int32_t RotateOn = 1;

  // the generator of new boards
  std::mt19937_64 RandGen{1};

  bool operator==(const TGameState&) const = default;
};

// A hash of the whole state, the same on every run of the same build for the same state.
uint64_t StateHash(const TGameState& s);

}  // namespace vortago

// The game's state as one plain value: everything the rules read and write, copyable, comparable
// and hashable, with no pointer into the window.
#pragma once

#include <cstdint>
#include <random>

#include "game/GameTypes.h"

namespace vortago {

struct TGameState {
  // level and board
  int32_t Level = 1;   // the level 1..20; NewGame, LoadGame, and one up as a level is passed
  int32_t Cols = 8;    // board columns 1..11, from the level table; FitBoard cuts it to the screen
  int32_t Rows = 6;    // board rows 1..8, from the level table; FitBoard cuts it to the screen
  TCell Mas[13][8]{};  // Mas[x][y - 1]: 13 columns of 8 cells, column after column; CreateMas,
                       // the slides and turns, LoadGame
  int32_t HoleX = 1, HoleY = 1;  // the empty place, column and row from 1; moves when a slide ends
  int32_t HoleNewX = 1, HoleNewY = 1;  // where the empty place goes when the slide ends; MoveMas
  int32_t SlideDX = 0, SlideDY = 0;    // the sliding tile's offset from its new cell in pixels:
                                       // +-60, then 20 nearer 0 every tick; both 0 = no slide
  int32_t FlagsLeft[3] = {0, 0, 0};    // 1..2: flags of car n's colour still on the board; set by
                                       // CreateMas and LoadGame, one less for each flag taken

  // cars, fuel and score
  TCar Car[3]{};          // 1..2; StartCAR, every game step, LoadGame
  int32_t Car2Delay = 0;  // tile moves of car 1 left before car 2 sets off, 0 = none pending;
                          // MoveCar
  // Fuel units: a level adds its StartFuel, 0.1 burns every fourth tick for each car driving (not
  // at a stop), a can gives 200; at 0 the game is over.
  float Fuel = 0;
  int32_t Score = 0;       // points, may fall below 0; pickups and the fuel left at a level's end
  int32_t ScoreDelta = 0;  // points of the last pickup before halving, shown in its popup

  // the clock of the frame tick
  int32_t FlagFrame = 0;   // the flags' picture 0..6, one on every tick
  int32_t FuelTick = 0;    // 0..3, one on every tick; fuel burns on 0
  int32_t SpeedCount = 0;  // ticks left before the next game step, 0..Speed - 1; 0 = this tick
  int32_t Speed = 2;       // ticks per game step, 1..5, a larger Speed is slower; "<<" and ">>"

  // the option of turning tiles, as stored (1 = on; any other digit is off but halves the score)
  int32_t RotateOn = 1;

  // the generator of new boards: seeded once from the clock at start-up, drawn by Rand
  std::mt19937_64 RandGen{1};

  bool operator==(const TGameState&) const = default;
};

// A hash of the whole state, the same on every run of the same build for the same state.
uint64_t StateHash(const TGameState& s);

}  // namespace vortago

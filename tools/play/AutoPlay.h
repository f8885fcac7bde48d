// Whole levels played by the automatic player on the headless platform, and why they were lost.
#pragma once

#include <cstdint>
#include <string>

namespace vortago::play {

struct LevelRun {
  bool won = false;
  std::string reason;  // why the level was lost; "won" when it was not
  std::string detail;  // where the cars were and how much fuel was left when it was lost
  int ticks = 0;
  int keys = 0;
};

// Level `level` of a game seeded with `seed`, at `speed`: start-up as the program does it, Esc on
// the about panel, then (for a later level) that level is started as the level-passed banner
// would start it, with the fuel and score of a fresh game. The speed is set with the menu's
// buttons; then the automatic player plays until the level is passed or lost, or `maxTicks` ran.
LevelRun PlayLevel(int level, uint64_t seed, int speed, int maxTicks);

}  // namespace vortago::play

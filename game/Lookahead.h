// Looking ahead: a copy of the game stepped on by the rules alone, with the slides a player would
// make, as the window would step it on every tick while the game is in play.
#pragma once

#include <vector>

#include "game/Game.h"

namespace vortago {

// A slide pressed once `AfterSteps` game steps have been made, before the next tick: the tile
// beside the empty place slides in direction `Dir` (0 up, 1 right, 2 down, 3 left) if it may.
struct TPlannedSlide {
  int AfterSteps = 0;
  int Dir = 0;
};

struct TLookahead {
  TGame Game;                      // the state after the steps
  std::vector<TGameEvent> Events;  // what the rules recorded on the way, in order
  int Ticks = 0;                   // frame ticks that took
  int StepsPlayed = 0;             // game steps made while the game was in play
  bool Ended = false;              // play ended on the way (game over, level passed, all done)
};

// Steps a copy of `from` on for `steps` game steps, taking `slides` (in the order of their
// AfterSteps) as they fall due. After play has ended the ticks only count on, as the window's do.
TLookahead StepAhead(const TGame& from, int steps, const std::vector<TPlannedSlide>& slides);

}  // namespace vortago

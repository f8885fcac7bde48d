// The events of the rules: recorded in order, taken by the window, which carries them out.
#include "game/Game.h"

#include <algorithm>
#include <utility>

namespace vortago {

std::vector<TGameEvent> TGame::TakeEvents() { return std::exchange(Events_, {}); }

bool TGame::Ended() const {
  return std::any_of(Events_.begin(), Events_.end(),
                     [](const TGameEvent& e) { return e.Kind == TGameEvent::Mode; });
}

}  // namespace vortago

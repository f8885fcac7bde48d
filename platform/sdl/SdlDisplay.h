// Whether SDL's video runs on a real display, or only on its invisible offscreen or dummy driver.
#pragma once

#include <string>

namespace vortago {

// Call after SDL's video has started. False, with the reason, when SDL fell back to a driver that
// shows nothing although nobody asked for one (SDL_VIDEODRIVER unset).
bool OnRealDisplay(std::string& reason);

}  // namespace vortago

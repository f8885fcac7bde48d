// The headless platform: a fixed screen, a scripted mouse and clock, and a record of every call
// the game made, for tests and tools/vortago-sim.
#pragma once

#include "platform/Platform.h"

namespace vortago {

class HeadlessPlatform;

}  // namespace vortago

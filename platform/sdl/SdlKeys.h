// Keys on SDL: physical key positions (scancodes) to the Windows virtual-key codes the game reads,
// and SDL's modifier state to the game's shift flags.
#pragma once

#include <cstdint>

namespace vortago {

// The virtual-key code of a scancode, whatever keyboard layout is active; 0 for keys the game
// has no code for.
int ScancodeToVirtualKey(int scancode);

// ssShift / ssAlt / ssCtrl from an SDL modifier mask (SDL_Keymod).
unsigned ModifiersToShift(uint16_t mod);

}  // namespace vortago

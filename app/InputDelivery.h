// Where a played-back input event goes: the window takes the keys, presses, the ends of sounds and
// the loss of the keyboard; the system it is played on takes the pointer and the end of the music.
#pragma once

#include "app/InputEvent.h"
#include "platform/Platform.h"

namespace vortago {

// The system's side of played-back input: a scripted system moves its pointer and ends its piece
// of music where the script says, as a real one would by itself.
class InputPlayback {
 public:
  virtual void SetPointer(const InputEvent& pointer) = 0;
  virtual void EndMusic() = 0;

 protected:
  ~InputPlayback() = default;
};

void DeliverInput(const InputEvent& e, PlatformEvents& window, InputPlayback& system);

}  // namespace vortago

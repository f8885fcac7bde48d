// One input event handed to the window's handler for it, or to the system playing it back.
#include "app/InputDelivery.h"

namespace vortago {

void DeliverInput(const InputEvent& e, PlatformEvents& window, InputPlayback& system) {
  switch (e.kind) {
    case InputEvent::Key:
      window.OnKeyDown(e.code, e.shift);
      break;
    case InputEvent::MouseDown:
      window.OnMouseDown(e.Button(), e.shift, e.x, e.y);
      break;
    case InputEvent::MouseUp:
      window.OnMouseUp(e.Button(), e.shift, e.x, e.y);
      break;
    case InputEvent::DblClick:
      window.OnDblClick();
      break;
    case InputEvent::Pointer:
      system.SetPointer(e);
      break;
    case InputEvent::SoundDone:
      window.OnSoundDone(e.code);
      break;
    case InputEvent::MusicEnd:
      system.EndMusic();
      break;
    case InputEvent::Deactivate:
      window.OnDeactivate();
      break;
    case InputEvent::Wheel:
      window.OnMouseWheel(e.code);
      break;
  }
}

}  // namespace vortago

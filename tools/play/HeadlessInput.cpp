// Input events to the game on the headless platform: the pointer is the platform's cursor, the
// presses and keys go to the window's handlers, a closed window is destroyed.
#include "tools/play/HeadlessInput.h"

namespace vortago::play {

void HeadlessInput::Deliver(const InputEvent& e, bool systemDrag) {
  if (plat_.closed) return;
  switch (e.kind) {
    case InputEvent::Key:
      form_.OnKeyDown(e.code, e.shift);
      break;
    case InputEvent::MouseDown:
      if (systemDrag && e.Button() == MouseButton::Left && form_.IsCaption(e.x, e.y)) {
        dragging_ = true;
        break;
      }
      form_.OnMouseDown(e.Button(), e.shift, e.x, e.y);
      break;
    case InputEvent::MouseUp:
      if (dragging_ && e.Button() == MouseButton::Left) {
        dragging_ = false;
        break;
      }
      form_.OnMouseUp(e.Button(), e.shift, e.x, e.y);
      break;
    case InputEvent::DblClick:
      form_.OnDblClick();
      break;
    case InputEvent::Pointer:
      plat_.mouseReadable = e.code != 0;
      plat_.MoveMouseInWindow(e.x, e.y);
      break;
    case InputEvent::SoundDone:
      form_.OnSoundDone(e.code);
      break;
    case InputEvent::MusicEnd:
      plat_.audio.FinishMusic();
      break;
    case InputEvent::Deactivate:
      form_.OnDeactivate();
      break;
    case InputEvent::Wheel:
      form_.OnMouseWheel(e.code);
      break;
  }
  // A closed window is destroyed, as the program's loop does when it ends.
  if (plat_.closed && !form_.Destroyed) form_.OnClose();
}

bool HeadlessInput::Ticks(int n) {
  plat_.RunTicks(form_, n);
  if (plat_.closed && !form_.Destroyed) form_.OnClose();
  return !plat_.closed;
}

}  // namespace vortago::play

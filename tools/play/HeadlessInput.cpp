// Input events to the game on the headless platform: the pointer is the platform's cursor, the
// presses and keys go to the window's handlers, a closed window is destroyed.
#include "tools/play/HeadlessInput.h"

namespace vortago::play {

// With the system's drag on, a left press on the rim and its release are the system's.
bool HeadlessInput::TakenByDrag(const InputEvent& e, bool systemDrag) {
  if (e.kind == InputEvent::MouseDown && systemDrag && e.Button() == MouseButton::Left &&
      form_.IsCaption(e.x, e.y)) {
    dragging_ = true;
    return true;
  }
  if (e.kind == InputEvent::MouseUp && dragging_ && e.Button() == MouseButton::Left) {
    dragging_ = false;
    return true;
  }
  return false;
}

void HeadlessInput::Deliver(const InputEvent& e, bool systemDrag) {
  if (plat_.closed) return;
  if (!TakenByDrag(e, systemDrag)) DeliverInput(e, form_, *this);
  // A closed window is destroyed, as the program's loop does when it ends.
  if (plat_.closed && !form_.Destroyed) form_.OnClose();
}

void HeadlessInput::SetPointer(const InputEvent& pointer) {
  plat_.mouseReadable = pointer.code != 0;
  plat_.MoveMouseInWindow(pointer.x, pointer.y);
}

void HeadlessInput::EndMusic() { plat_.audio.FinishMusic(); }

bool HeadlessInput::Ticks(int n) {
  plat_.RunTicks(form_, n);
  if (plat_.closed && !form_.Destroyed) form_.OnClose();
  return !plat_.closed;
}

}  // namespace vortago::play

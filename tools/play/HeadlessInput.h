// Input events delivered to the game on the headless platform, as the SDL platform delivers them.
#pragma once

#include "app/InputDelivery.h"
#include "app/InputEvent.h"
#include "app/Unit1.h"
#include "platform/headless/HeadlessPlatform.h"

namespace vortago::play {

class HeadlessInput final : private InputPlayback {
 public:
  HeadlessInput(HeadlessPlatform& plat, TForm1& form) : plat_(plat), form_(form) {}

  // With `systemDrag`, a left press on the rim goes to the system's window drag instead of the
  // game (its release too), as on the desktop; a recorded game holds only what reached the game
  // and is replayed without it.
  void Deliver(const InputEvent& e, bool systemDrag);
  // Timer ticks; false once the window has closed.
  bool Ticks(int n);
  bool Closed() const { return plat_.closed; }

 private:
  bool TakenByDrag(const InputEvent& e, bool systemDrag);
  void SetPointer(const InputEvent& pointer) override;
  void EndMusic() override;

  HeadlessPlatform& plat_;
  TForm1& form_;
  bool dragging_ = false;
};

}  // namespace vortago::play

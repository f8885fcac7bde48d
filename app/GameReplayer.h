// Plays a recorded game back: before each tick the events recorded for it reach the window, the
// state's hash is compared every 100 ticks, and the first tick that does not match is kept.
// Input from the real keyboard and mouse is ignored meanwhile.
#pragma once

#include <cstdint>
#include <string>

#include "app/Recording.h"
#include "app/ReplayPlatform.h"

namespace vortago {

class TForm1;

struct ReplayResult {
  uint64_t ticks = 0;          // ticks replayed
  int hashesChecked = 0;       // hashes compared, the end one included
  bool matched = true;         // every hash so far was the recorded one
  uint64_t firstMismatch = 0;  // the tick of the first hash that differed
  uint64_t lastMatch = 0;      // the tick of the last hash before it that agreed
  bool finished = false;       // the whole recording has been replayed
  std::string Summary() const;
};

class GameReplayer : public PlatformEvents {
 public:
  GameReplayer(TForm1& form, ReplayPlatform& plat, const Recording& r)
      : form_(form), plat_(plat), rec_(r) {}

  const ReplayResult& Result() const { return result_; }

  void OnTimer() override;
  void OnPaint() override;
  void OnKeyDown(int, unsigned) override {}
  void OnMouseDown(MouseButton, unsigned, int, int) override {}
  void OnMouseUp(MouseButton, unsigned, int, int) override {}
  void OnDblClick() override {}
  void OnMouseWheel(int) override {}
  void OnSoundDone(int) override {}
  bool IsCaption(int x, int y) override;
  void OnClose() override;
  void OnDeactivate() override {}

 private:
  void DeliverDue();  // the recorded events of the coming tick
  void Compare(uint64_t tick, uint32_t recorded);
  void Finish();

  TForm1& form_;
  ReplayPlatform& plat_;
  const Recording& rec_;
  size_t nextEvent_ = 0;
  size_t nextHash_ = 0;
  ReplayResult result_;
};

}  // namespace vortago

// The replayer stands where the recorder stood, between the platform's loop and the window.
#include "app/GameReplayer.h"

#include "app/InputDelivery.h"
#include "app/Unit1.h"

namespace vortago {

std::string ReplayResult::Summary() const {
  std::string s = "replay: " + std::to_string(ticks) + " ticks, " + std::to_string(hashesChecked) +
                  " hashes checked, ";
  if (!matched)
    return s + "first difference at tick " + std::to_string(firstMismatch) +
           (lastMatch > 0
                ? " (the last agreeing hash was at tick " + std::to_string(lastMatch) + ")"
                : " (no hash agreed before it)");
  return s + (finished ? "the same game to the end" : "the same game so far");
}

void GameReplayer::DeliverDue() {
  while (nextEvent_ < rec_.events.size() && rec_.events[nextEvent_].tick <= result_.ticks &&
         !plat_.Closing())
    DeliverInput(rec_.events[nextEvent_++].event, form_, plat_);
}

void GameReplayer::Compare(uint64_t tick, uint32_t recorded) {
  ++result_.hashesChecked;
  if (!result_.matched) return;
  if (RecordedHash(form_) == recorded) {
    result_.lastMatch = tick;
    return;
  }
  result_.matched = false;
  result_.firstMismatch = tick;
}

void GameReplayer::OnTimer() {
  if (result_.finished) return;
  DeliverDue();
  if (plat_.Closing()) return;
  if (result_.ticks >= rec_.ticks) {
    // The recorded game was closed from outside here: so is the replay.
    plat_.Close();
    return;
  }
  form_.OnTimer();
  ++result_.ticks;
  while (nextHash_ < rec_.hashes.size() && rec_.hashes[nextHash_].tick < result_.ticks) ++nextHash_;
  if (nextHash_ < rec_.hashes.size() && rec_.hashes[nextHash_].tick == result_.ticks)
    Compare(result_.ticks, rec_.hashes[nextHash_++].value);
}

void GameReplayer::OnPaint() { form_.OnPaint(); }
bool GameReplayer::IsCaption(int x, int y) { return form_.IsCaption(x, y); }

void GameReplayer::Finish() {
  if (result_.finished) return;
  DeliverDue();
  Compare(result_.ticks, rec_.endHash);
  // A replay that closes before the recording's end, or runs past it, went another way.
  const bool complete = result_.ticks == rec_.ticks && nextEvent_ == rec_.events.size();
  if (!complete && result_.matched) {
    result_.matched = false;
    result_.firstMismatch = result_.ticks;
  }
  result_.finished = true;
}

void GameReplayer::OnClose() {
  Finish();
  form_.OnClose();
}

}  // namespace vortago

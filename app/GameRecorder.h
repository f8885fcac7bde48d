// Records a game as it is played: every input event that reaches the window, with the tick it
// came before, the pointer and the end of each piece of music as the game would read them, and
// the state's hash every 100 ticks.
#pragma once

#include <cstdint>

#include "app/Recording.h"
#include "platform/Platform.h"

namespace vortago {

class TForm1;

// What the game `form` starts from, read before its FormCreate: the seed it will get from `plat`
// (pin it with a ReplayPlatform), the screen, the stored options, its save file and the number
// of pieces of music it will choose from.
Recording RecordingHead(Platform& plat, uint64_t seed, const TForm1& form);

class GameRecorder : public PlatformEvents {
 public:
  GameRecorder(TForm1& form, Platform& plat, RecordingWriter& out)
      : form_(form), plat_(plat), out_(out) {}

  void OnTimer() override;
  void OnPaint() override;
  void OnKeyDown(int virtualKey, unsigned shift) override;
  void OnMouseDown(MouseButton b, unsigned shift, int x, int y) override;
  void OnMouseUp(MouseButton b, unsigned shift, int x, int y) override;
  void OnDblClick() override;
  void OnMouseWheel(int notches) override;
  void OnSoundDone(int channel) override;
  bool IsCaption(int x, int y) override;
  void OnClose() override;
  void OnDeactivate() override;

 private:
  void Note(const InputEvent& e) { out_.Event(ticks_, e); }
  void NotePointer();  // when the pointer moved since it was last noted
  void NoteMusic();    // when the piece of music has just ended

  TForm1& form_;
  Platform& plat_;
  RecordingWriter& out_;
  uint64_t ticks_ = 0;
  InputEvent pointer_ = InputEvent::PointerAt(-1000000, -1000000);
  bool musicStopped_ = false;
};

}  // namespace vortago

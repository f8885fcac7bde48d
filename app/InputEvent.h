// One input event as the platform hands it to the game, in a form that can be written to a file
// and read back: the recorded games and the machine players speak it.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace vortago {

struct InputEvent {
  enum Kind {
    Key,        // code: the virtual-key code
    MouseDown,  // code: the button; x, y: window pixels
    MouseUp,
    DblClick,
    Pointer,     // the pointer is at window point (x, y); code 0: the system would not say
    SoundDone,   // code: the channel whose sound ended
    MusicEnd,    // the piece of music has ended
    Deactivate,  // the window lost the keyboard, or was minimised or hidden
    Wheel,       // code: notches the mouse wheel turned, > 0 away from the player
  };
  Kind kind = Key;
  int code = 0;
  unsigned shift = 0;
  int x = 0, y = 0;
  bool operator==(const InputEvent&) const = default;

  static InputEvent KeyDown(int virtualKey, unsigned shift = 0) {
    return {Key, virtualKey, shift, 0, 0};
  }
  static InputEvent Mouse(Kind k, MouseButton b, unsigned shift, int x, int y) {
    return {k, int(b), shift, x, y};
  }
  static InputEvent PointerAt(int x, int y, bool readable = true) {
    return {Pointer, readable ? 1 : 0, 0, x, y};
  }
  MouseButton Button() const { return MouseButton(code); }
};

// "key 37 0", "down left 0 120 300", "pointer 5 7", "sound 3", ...: one line, no tick.
std::string FormatEvent(const InputEvent& e);
// The reverse of FormatEvent; false when the words do not make an event.
bool ParseEvent(const std::string& text, InputEvent& e);

}  // namespace vortago

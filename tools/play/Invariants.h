// The rules a running game keeps after every tick and every input event, checked by the soak, the
// whole-game fuzzer and the tests.
#pragma once

#include <string>

#include "app/Unit1.h"

namespace vortago::play {

// The screen the game runs on and the size of the window the platform was last given.
struct WindowSeen {
  int screenWidth = 0, screenHeight = 0;
  int width = 0, height = 0;
};

// Empty when every rule holds; otherwise what broke, in a few words.
std::string BrokenInvariant(const TForm1& f, WindowSeen window);

}  // namespace vortago::play

// SDL falls back to its offscreen driver when no display answers; the game would then run
// unseen, so that fallback counts as no display.
#include "platform/sdl/SdlDisplay.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

namespace vortago {

namespace {

bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && value[0] != '\0';
}

}  // namespace

bool OnRealDisplay(std::string& reason) {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (Set("SDL_VIDEODRIVER")) return true;  // asked for: whatever it is, it was wanted
  if (driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)
    return true;
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY"))
    reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
  else if (Set("DISPLAY"))
    reason = std::string("no X server answers at DISPLAY=") + std::getenv("DISPLAY");
  else
    reason = std::string("no Wayland compositor answers at WAYLAND_DISPLAY=") +
             std::getenv("WAYLAND_DISPLAY");
  return false;
}

}  // namespace vortago

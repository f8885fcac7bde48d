// Message boxes on SDL with a stderr fallback.
#include "platform/sdl/SdlMessageBox.h"

#include <SDL.h>

#include <cstdio>

#include "platform/sdl/SdlDisplay.h"

namespace vortago {

// Text reaches stderr on two paths: the && skips the SDL call when video never started, and a
// nonzero result from SDL falls through. The caption is not printed there.
void ShowMessageBox(const std::string& textUtf8, const std::string& captionUtf8, SDL_Window* parent,
                    bool videoStarted) {
  if (videoStarted && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, captionUtf8.c_str(),
                                               textUtf8.c_str(), parent) == 0)
    return;
  std::fprintf(stderr, "%s\n", textUtf8.c_str());
  std::fflush(stderr);
}

void ShowStartupFailure(const std::string& textUtf8, const std::string& captionUtf8) {
  std::fprintf(stderr, "%s\n", textUtf8.c_str());
  std::fflush(stderr);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  std::string noDisplay;
  if (OnRealDisplay(noDisplay))
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, captionUtf8.c_str(), textUtf8.c_str(),
                             nullptr);
  // Pairs with the successful start above, also when no box was shown; the early return has
  // nothing to undo.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace vortago

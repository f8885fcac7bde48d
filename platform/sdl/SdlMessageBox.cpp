// Message boxes on SDL with a stderr fallback.
#include "platform/sdl/SdlMessageBox.h"

#include <SDL.h>

#include <cstdio>

namespace vortago {

void ShowMessageBox(const std::string& textUtf8, const std::string& captionUtf8, SDL_Window* parent,
                    bool videoStarted) {
  if (videoStarted && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, captionUtf8.c_str(),
                                               textUtf8.c_str(), parent) == 0)
    return;
  std::fprintf(stderr, "%s\n", textUtf8.c_str());
  std::fflush(stderr);
}

void ShowStartupMessageBox(const std::string& textUtf8, const std::string& captionUtf8) {
  const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  ShowMessageBox(textUtf8, captionUtf8, nullptr, video);
  if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace vortago

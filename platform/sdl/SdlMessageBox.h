// Message boxes on SDL, written to stderr when there is no display or the box cannot be shown.
#pragma once

#include <string>

struct SDL_Window;

namespace vortago {

// Shows a box with an OK button over `parent` (may be null) and waits for it; UTF-8 texts.
// Without a display (video not started, or the box fails) the text goes to stderr instead.
void ShowMessageBox(const std::string& textUtf8, const std::string& captionUtf8, SDL_Window* parent,
                    bool videoStarted);

// A failure before any window exists: the text goes to stderr, and into a box when there is a
// display (SDL video is started just for the box, then stopped).
void ShowStartupFailure(const std::string& textUtf8, const std::string& captionUtf8);

}  // namespace vortago

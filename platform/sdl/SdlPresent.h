// The present path: the game's 8-bit frame straight into the window's own pixels in one pass,
// scaled by a whole number, sending the window only the rectangles that changed.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vortago {

class SdlPresenter {
 public:
  // Draws the frame (rows `pitch` bytes apart) at scale n, with its top-left corner at the
  // window's (originX, originY); false when the window has no surface to draw into.
  bool Present(SDL_Window* window, const uint8_t* pixels, int pitch, int width, int height,
               const uint32_t* palette);
  // The window's pixels are no longer known (exposed, resized, reshaped): the next `presents`
  // presents draw and send everything. The X server resizes and reshapes a window after the
  // call returns, and a frame sent before that may be cut to the old size.
  void Forget(int presents = 1) {
    fresh = false;
    wholeFrames = std::max(wholeFrames, presents);
  }
  void SetScale(int n);
  int Scale() const { return scale; }
  void SetOrigin(int x, int y);

 private:
  bool PrepareTarget(SDL_Surface* target, int width, int height, const uint32_t* palette);
  void PresentAll(SDL_Window* window, SDL_Surface* target, const uint8_t* pixels, int pitch);
  void PresentChanges(SDL_Window* window, SDL_Surface* target, const uint8_t* pixels, int pitch);
  void Convert(SDL_Surface* target, const uint8_t* pixels, int pitch, int x0, int y0, int x1,
               int y1);
  SDL_Rect WindowRect(int x0, int y0, int x1, int y1) const;

  int scale = 1;
  int originX = 0, originY = 0;
  int wholeFrames = 0;  // presents still to send whole
  bool fresh = false;   // the window shows `shown` through `table` at the current scale and place
  SDL_Surface* lastTarget = nullptr;
  int targetW = 0, targetH = 0;
  uint32_t lastPalette[256] = {};
  uint32_t table[256] = {};
  int frameW = 0, frameH = 0;
  std::vector<uint8_t> shown;  // the frame the window shows, frameW bytes a row
  std::vector<SDL_Rect> rects;
};

}  // namespace vortago

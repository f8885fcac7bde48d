// The present path: converts and scales the frame into the window surface, diffing it against
// the frame the window already shows.
#include "platform/sdl/SdlPresent.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/PaletteConvert.h"

namespace vortago {

// Clamping to at least 1 keeps the divisions by scale in Present defined. Setting the same scale
// again leaves `fresh` alone, so drawing only the changes can go on.
void SdlPresenter::SetScale(int n) {
  n = std::clamp(n, 1, 8);
  if (n != scale) fresh = false;
  scale = n;
}

void SdlPresenter::SetOrigin(int x, int y) {
  if (x != originX || y != originY) fresh = false;
  originX = x;
  originY = y;
}

bool SdlPresenter::Present(SDL_Window* window, const uint8_t* pixels, int pitch, int width,
                           int height, const uint32_t* palette) {
  if (!window || !pixels || !palette || width <= 0 || height <= 0) return false;
  SDL_Surface* target = SDL_GetWindowSurface(window);
  if (!target || target->format->BytesPerPixel != 4) return false;
  // Only the part of the frame that fits the window is drawn.
  width = std::min(width, (target->w - originX) / scale);
  // Division rounds down to whole game pixels: 1001 surface rows at scale 2 with originY 0 hold
  // 500 frame rows.
  height = std::min(height, (target->h - originY) / scale);
  if (width <= 0 || height <= 0) return false;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
  // PrepareTarget stands first so that it runs even while whole frames are owed: both drawing
  // paths need its table and frame size.
  const bool keep = PrepareTarget(target, width, height, palette) && wholeFrames == 0;
  // Counted down only by presents that get this far; after Forget(20) the next 20 draw everything.
  wholeFrames = std::max(wholeFrames - 1, 0);
  if (keep)
    PresentChanges(window, target, pixels, pitch);
  else
    PresentAll(window, target, pixels, pitch);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (keep) {
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window, rects.data(), int(rects.size()));
  } else {
    SDL_UpdateWindowSurface(window);
  }
  fresh = true;
  return true;
}

// True when the window still shows the last frame as it was drawn, so only changes need drawing.
bool SdlPresenter::PrepareTarget(SDL_Surface* target, int width, int height,
                                 const uint32_t* palette) {
  bool same = fresh && target == lastTarget && target->w == targetW && target->h == targetH &&
              width == frameW && height == frameH;
  // The same index may now mean another colour, so a new palette forces a whole frame. The table
  // is also rebuilt for a new surface, whose pixel format may differ.
  if (!same || std::memcmp(palette, lastPalette, sizeof lastPalette) != 0) {
    std::memcpy(lastPalette, palette, sizeof lastPalette);
    for (int i = 0; i < 256; ++i) {
      const uint32_t c = palette[i];
      // Red is the low byte: 0x00332211 gives red 0x11, green 0x22, blue 0x33.
      table[i] = SDL_MapRGB(target->format, uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16));
    }
    same = false;
  }
  lastTarget = target;
  targetW = target->w;
  targetH = target->h;
  frameW = width;
  frameH = height;
  // After a size change the old contents no longer line up with the rows; `same` is false then, so
  // PresentAll refills them before they are compared.
  shown.resize(size_t(width) * size_t(height));
  return same;
}

void SdlPresenter::Convert(SDL_Surface* target, const uint8_t* pixels, int pitch, int x0, int y0,
                           int x1, int y1) {
  uint8_t* origin =
      static_cast<uint8_t*>(target->pixels) + ptrdiff_t(originY) * target->pitch + originX * 4;
  ConvertIndexedScaled(pixels, pitch, x0, y0, x1, y1, table, scale, origin, target->pitch);
}

// Everything: the frame, black around it, and the whole window sent.
void SdlPresenter::PresentAll(SDL_Window*, SDL_Surface* target, const uint8_t* pixels, int pitch) {
  // The fill comes before the picture, which is drawn over it. It also blackens the strip left
  // when the surface is no whole multiple of the scale.
  if (originX > 0 || originY > 0 || frameW * scale < target->w || frameH * scale < target->h)
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  Convert(target, pixels, pitch, 0, 0, frameW, frameH);
  // Copied by rows because `shown` is packed while the source rows lie `pitch` bytes apart.
  for (int y = 0; y < frameH; ++y)
    std::memcpy(shown.data() + size_t(y) * frameW, pixels + ptrdiff_t(y) * pitch, size_t(frameW));
}

// Rows that changed are drawn where they changed; runs of changed rows make one rectangle each.
void SdlPresenter::PresentChanges(SDL_Window*, SDL_Surface* target, const uint8_t* pixels,
                                  int pitch) {
  rects.clear();
  int top = -1, left = 0, right = 0;
  // The extra turn at y == frameH closes a run that reaches the last row.
  for (int y = 0; y <= frameH; ++y) {
    int from = 0, to = 0;
    if (y < frameH && ChangedSpan(pixels + ptrdiff_t(y) * pitch, shown.data() + size_t(y) * frameW,
                                  frameW, from, to)) {
      Convert(target, pixels, pitch, from, y, to, y + 1);
      std::memcpy(shown.data() + size_t(y) * frameW + from, pixels + ptrdiff_t(y) * pitch + from,
                  size_t(to - from));
      if (top < 0) {
        top = y;
        left = from;
        right = to;
      }
      left = std::min(left, from);
      right = std::max(right, to);
    } else if (top >= 0) {
      // Rows 3 and 4 changed at 10..20 and 15..40 give (10, 3, 40, 5), right and bottom exclusive.
      rects.push_back(WindowRect(left, top, right, y));
      top = -1;
    }
  }
}

SDL_Rect SdlPresenter::WindowRect(int x0, int y0, int x1, int y1) const {
  // At scale 2 and origin (0, 0), that run becomes x 20, y 6, width 60, height 4.
  return {originX + x0 * scale, originY + y0 * scale, (x1 - x0) * scale, (y1 - y0) * scale};
}

}  // namespace vortago

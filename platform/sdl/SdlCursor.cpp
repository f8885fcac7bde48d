// Cursors on SDL: builds the hand cursor from the embedded picture.
#include "platform/sdl/SdlCursor.h"

#include <SDL.h>

#include <cstring>

#include "platform/sdl/Scaling.h"
#include "resources/Resources.h"

namespace vortago {
namespace {

SDL_Cursor* CursorFromImage(CursorImage& image) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      image.rgba.data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, image.hotX, image.hotY);
  SDL_FreeSurface(surface);
  return cursor;
}

// Every pixel an n x n block, the hot spot at the same place of the picture.
CursorImage Grown(const CursorImage& image, int n) {
  std::vector<uint32_t> pixels(size_t(image.width) * image.height);
  std::memcpy(pixels.data(), image.rgba.data(), image.rgba.size());
  pixels = ScalePixels(pixels, image.width, image.height, n);
  CursorImage out{image.width * n, image.height * n, image.hotX * n, image.hotY * n, {}};
  out.rgba.resize(pixels.size() * 4);
  std::memcpy(out.rgba.data(), pixels.data(), out.rgba.size());
  return out;
}

}  // namespace

SDL_Cursor* CreateHandCursor(int scale) {
  std::vector<uint8_t> bytes;
  CursorImage image;
  if (FindResource("OB_HAND", bytes) && ParseCursorImage(bytes, image)) {
    if (scale > 1) image = Grown(image, scale);
    if (SDL_Cursor* own = CursorFromImage(image)) return own;
  }
  return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

}  // namespace vortago

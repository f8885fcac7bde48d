// Cursors on SDL: builds the hand cursor from the embedded picture.
#include "platform/sdl/SdlCursor.h"

#include <SDL.h>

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

}  // namespace

SDL_Cursor* CreateHandCursor() {
  std::vector<uint8_t> bytes;
  CursorImage image;
  if (FindResource("OB_HAND", bytes) && ParseCursorImage(bytes, image)) {
    if (SDL_Cursor* own = CursorFromImage(image)) return own;
  }
  return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

}  // namespace vortago

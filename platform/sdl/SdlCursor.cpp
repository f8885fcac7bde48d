// Cursors on SDL: builds the hand cursor from the embedded picture.
#include "platform/sdl/SdlCursor.h"

#include <SDL.h>

#include "resources/Resources.h"

namespace vortago {
namespace {

constexpr int kHeaderBytes = 8;
constexpr int kMaxCursorSide = 256;

int ReadU16(const std::vector<uint8_t>& bytes, size_t at) {
  return bytes[at] | (bytes[at + 1] << 8);
}

SDL_Cursor* CursorFromImage(CursorImage& image) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      image.rgba.data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, image.hotX, image.hotY);
  SDL_FreeSurface(surface);
  return cursor;
}

}  // namespace

bool ParseCursorImage(const std::vector<uint8_t>& bytes, CursorImage& image) {
  if (bytes.size() < size_t(kHeaderBytes)) return false;
  image.width = ReadU16(bytes, 0);
  image.height = ReadU16(bytes, 2);
  image.hotX = ReadU16(bytes, 4);
  image.hotY = ReadU16(bytes, 6);
  if (image.width < 1 || image.height < 1 || image.width > kMaxCursorSide ||
      image.height > kMaxCursorSide || image.hotX >= image.width || image.hotY >= image.height)
    return false;
  const size_t pixelBytes = size_t(image.width) * size_t(image.height) * 4;
  if (bytes.size() < kHeaderBytes + pixelBytes) return false;
  image.rgba.assign(bytes.begin() + kHeaderBytes,
                    bytes.begin() + kHeaderBytes + ptrdiff_t(pixelBytes));
  return true;
}

SDL_Cursor* CreateHandCursor() {
  std::vector<uint8_t> bytes;
  CursorImage image;
  if (FindResource("OB_HAND", bytes) && ParseCursorImage(bytes, image)) {
    if (SDL_Cursor* own = CursorFromImage(image)) return own;
  }
  return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
}

}  // namespace vortago

// Cursors on SDL: the hand cursor from the program's "OB_HAND" picture, else the system hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Cursor;

namespace vortago {

// The "OB_HAND" picture: width, height, hot spot and RGBA pixels, as the resource holds them.
struct CursorImage {
  int width = 0, height = 0, hotX = 0, hotY = 0;
  std::vector<uint8_t> rgba;  // width * height * 4
};

namespace cursor_detail {
constexpr size_t kHeaderBytes = 8;
constexpr int kMaxCursorSide = 256;
inline int ReadU16(const std::vector<uint8_t>& bytes, size_t at) {
  return bytes[at] | (bytes[at + 1] << 8);
}
}  // namespace cursor_detail

// Reads the resource bytes (little-endian uint16 width, height, hot x, hot y, then RGBA rows);
// false when they are short or the sizes make no sense.
inline bool ParseCursorImage(const std::vector<uint8_t>& bytes, CursorImage& image) {
  if (bytes.size() < cursor_detail::kHeaderBytes) return false;
  image.width = cursor_detail::ReadU16(bytes, 0);
  image.height = cursor_detail::ReadU16(bytes, 2);
  image.hotX = cursor_detail::ReadU16(bytes, 4);
  image.hotY = cursor_detail::ReadU16(bytes, 6);
  if (image.width < 1 || image.height < 1 || image.width > cursor_detail::kMaxCursorSide ||
      image.height > cursor_detail::kMaxCursorSide || image.hotX >= image.width ||
      image.hotY >= image.height)
    return false;
  const size_t pixelBytes = size_t(image.width) * size_t(image.height) * 4;
  if (bytes.size() < cursor_detail::kHeaderBytes + pixelBytes) return false;
  image.rgba.assign(bytes.begin() + cursor_detail::kHeaderBytes,
                    bytes.begin() + cursor_detail::kHeaderBytes + ptrdiff_t(pixelBytes));
  return true;
}

// The hand cursor, `scale` times larger: our own picture when the program has a good one, else
// SDL's system hand; nullptr when neither can be made.
SDL_Cursor* CreateHandCursor(int scale);

}  // namespace vortago

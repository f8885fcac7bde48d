// Cursors on SDL: the hand cursor from the program's "OB_HAND" picture, else the system hand.
#pragma once

#include <cstdint>
#include <vector>

struct SDL_Cursor;

namespace vortago {

// The "OB_HAND" picture: width, height, hot spot and RGBA pixels, as the resource holds them.
struct CursorImage {
  int width = 0, height = 0, hotX = 0, hotY = 0;
  std::vector<uint8_t> rgba;  // width * height * 4
};

// Reads the resource bytes (little-endian uint16 width, height, hot x, hot y, then RGBA rows);
// false when they are short or the sizes make no sense.
bool ParseCursorImage(const std::vector<uint8_t>& bytes, CursorImage& image);

// The hand cursor: our own picture when the program has a good one, else SDL's system hand;
// nullptr when neither can be made.
SDL_Cursor* CreateHandCursor();

}  // namespace vortago

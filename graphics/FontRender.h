// The font renderer behind the canvas text: Liberation Sans (DejaVu Sans when it is missing) and
// its bold face found with fontconfig, rendered with FreeType at 96 DPI, glyphs cached per face,
// size and Windows-1251 character.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vortago {

// One rendered character: coverage 0..255 per pixel, placed relative to the pen on the baseline.
struct TGlyph {
  int Left = 0;  // from the pen position to the first column
  int Top = 0;   // from the baseline up to the first row
  int Width = 0;
  int Rows = 0;
  int Advance = 0;  // whole pixels to the next character
  std::vector<uint8_t> Coverage;
};

// A face at one size: the cell metrics and its glyphs (rendered on first use).
struct TSizedFont {
  int Ascender = 0;                                 // from the top of the text cell to the baseline
  int Height = 0;                                   // the text cell's height (= line height)
  std::array<std::unique_ptr<TGlyph>, 256> Glyphs;  // by Windows-1251 byte
};

// The font of a size (points at 96 DPI) and weight; null when no font can be found or the size is
// not positive. The pointer stays valid for the program's life.
TSizedFont* FindFont(int points, bool bold);
// The family of the face in use ("Liberation Sans"); empty when no font can be found.
const std::string& FontFamily();
// The glyph of a Windows-1251 byte (never null for a font FindFont answered).
const TGlyph& GlyphOf(TSizedFont& font, uint8_t byte1251);

}  // namespace vortago

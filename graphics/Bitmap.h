// Our own bitmap and canvas: an indexed or 24-bit picture with rows padded to 4 bytes, and the
// drawing operations the game uses (text, fills, rectangles, lines, polygons, pixels, copies).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vortago {

using TColor = uint32_t;  // 0x00BBGGRR, as Windows colour values
constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b) {
  return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}
constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clAqua = RGB(0, 255, 255);

struct TPoint {
  int X = 0;
  int Y = 0;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;   // exclusive
  int Bottom = 0;  // exclusive
};

struct TPaletteEntry {
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;
  uint8_t Flags = 0;
};

// A logical palette of 256 entries (the "palette handle" the surfaces own).
struct TPalette {
  TPaletteEntry Entries[256];
};
// Shared and never changed once made, so that a palette can be known by its bitmap's PaletteId.
using TPaletteHandle = std::shared_ptr<const TPalette>;

// Pixel-format codes of the class library's enumeration; the game uses pf8bit, the blitters know
// pf8bit and pf24bit.
enum TPixelFormat : uint8_t {
  pfDevice = 0,
  pf1bit = 1,
  pf4bit = 2,
  pf8bit = 3,
  pf15bit = 4,
  pf16bit = 5,
  pf24bit = 6,
  pf32bit = 7,
  pfCustom = 8
};

enum class TBrushStyle { bsSolid, bsClear };

class TBitmap;
class TTextStamps;

// Drawing on a bitmap. Colours are mapped to the nearest palette entry on 8-bit bitmaps.
class TCanvas {
 public:
  struct TBrush {
    TBrushStyle Style = TBrushStyle::bsSolid;
    TColor Color = clWhite;
  } Brush;
  struct TPen {
    TColor Color = clBlack;
  } Pen;
  struct TFont {
    int Size = 8;  // points at 96 DPI
    bool Bold = false;
    TColor Color = clBlack;
  } Font;

  std::vector<std::string>* TextLog = nullptr;  // when set, every text drawn is added to it

  explicit TCanvas(TBitmap& owner);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // Text is Windows-1251. (X, Y) is the top-left of the text cell; a solid brush fills the cell.
  void TextOut(int X, int Y, const std::string& text1251);
  int TextWidth(const std::string& text1251);
  int TextHeight(const std::string& text1251);

  // Fills with the brush colour whatever the brush style (setting a colour makes a brush solid in
  // the class library the game was drawn with); right/bottom exclusive.
  void FillRect(const TRect& r);
  void Rectangle(int X1, int Y1, int X2, int Y2);  // pen outline, brush inside unless clear
  void MoveTo(int X, int Y);
  void LineTo(int X, int Y);                      // end point not drawn
  void Polyline(const std::vector<TPoint>& pts);  // last point not drawn
  void Polygon(const std::vector<TPoint>& pts);   // brush fill (unless clear), pen outline
  TColor GetPixel(int X, int Y) const;            // colour of a pixel; 0 outside
  void SetPixel(int X, int Y, TColor c);
  // Copies src's rectangle onto this canvas's rectangle (same size, opaque, clipped).
  void CopyRect(const TRect& dest, const TCanvas& src, const TRect& srcRect);

  TBitmap& Owner() const { return FOwner; }

 private:
  TBitmap& FOwner;
  TPoint FPenPos;
  // The last pair of palettes CopyRect compared, and whether their colours agree.
  struct TPaletteMatch {
    uint64_t Source = 0, Target = 0;
    bool Same = false;
  } FLastMatch;

  bool SamePixels(const TBitmap& from);
  // Texts drawn before and what they left (made on the first text).
  std::unique_ptr<TTextStamps> FStamps;

  void PenLine(TPoint a, TPoint b);                // Bresenham, end point not drawn
  void FillSpan(int y, int x1, int x2, TColor c);  // [x1, x2) clipped
};

// A device-independent bitmap: rows top to bottom, each padded to a multiple of 4 bytes.
class TBitmap {
 public:
  TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  TPixelFormat PixelFormat() const { return FFormat; }
  void SetWidth(int w);
  void SetHeight(int h);
  void SetPixelFormat(TPixelFormat f);
  // The bitmap owns the palette from then on. A new 8-bit bitmap has a default 256-colour palette.
  void SetPalette(TPaletteHandle p);
  TPaletteHandle Palette() const { return FPalette; }
  // Names the palette given last: a new number for every SetPalette, 0 for none yet.
  uint64_t PaletteId() const { return FPaletteId; }
  int BytesPerPixel() const;  // 1 for pf8bit, 3 for pf24bit, 4 for pf32bit, else 1
  int Pitch() const { return FPitch; }
  uint8_t* ScanLine(int row);
  const uint8_t* ScanLine(int row) const;
  uint8_t* Bits() { return FPixels.data(); }
  const uint8_t* Bits() const { return FPixels.data(); }
  TCanvas& Canvas() { return FCanvas; }
  const TCanvas& Canvas() const { return FCanvas; }

  // Nearest palette index of a colour (cached per colour; the cache is cleared with the palette).
  uint8_t NearestIndex(TColor c) const;
  TColor IndexColor(uint8_t index) const;
  // Writes / reads one pixel as a colour (no bounds check: the caller clips).
  void PutColor(int x, int y, TColor c);
  TColor ColorAt(int x, int y) const;

 private:
  void Reallocate();

  int FWidth = 0;
  int FHeight = 0;
  int FPitch = 0;
  TPixelFormat FFormat = pfDevice;
  TPaletteHandle FPalette;
  uint64_t FPaletteId = 0;
  std::vector<uint8_t> FPixels;
  TCanvas FCanvas;
  mutable std::unordered_map<TColor, uint8_t> FNearestCache;
  mutable struct {
    bool Valid = false;
    TColor Color = 0;
    uint8_t Index = 0;
  } FLastNearest;
};

// The palette a new 8-bit bitmap gets: a 6 x 6 x 6 colour cube and a 40-step grey ramp.
const TPalette& DefaultPalette();

// Windows-1251 text to Unicode code points (for the font renderer) and to UTF-8.
std::u32string Cp1251ToUnicode(const std::string& text1251);
std::string Cp1251ToUtf8(const std::string& text1251);
// UTF-8 (the source files' encoding) to Windows-1251; characters outside the code page become '?'.
std::string Utf8ToCp1251(const std::string& utf8);

}  // namespace vortago

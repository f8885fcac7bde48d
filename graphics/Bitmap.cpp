// Bitmap and canvas (placeholder bodies until the drawing code lands).
#include "graphics/Bitmap.h"

namespace vortago {

TBitmap::TBitmap() : FCanvas(*this) {}
void TBitmap::SetWidth(int w) { FWidth = w; Reallocate(); }
void TBitmap::SetHeight(int h) { FHeight = h; Reallocate(); }
void TBitmap::SetPixelFormat(TPixelFormat f) { FFormat = f; Reallocate(); }
void TBitmap::SetPalette(TPaletteHandle p) { FPalette = std::move(p); FNearestCache.clear(); }
int TBitmap::BytesPerPixel() const { return FFormat == pf24bit ? 3 : FFormat == pf32bit ? 4 : 1; }
uint8_t* TBitmap::ScanLine(int row) { return FPixels.data() + size_t(row) * FPitch; }
const uint8_t* TBitmap::ScanLine(int row) const { return FPixels.data() + size_t(row) * FPitch; }
uint8_t TBitmap::NearestIndex(TColor) const { return 0; }
TColor TBitmap::IndexColor(uint8_t) const { return 0; }
void TBitmap::Reallocate() {
  FPitch = ((FWidth * BytesPerPixel()) + 3) & ~3;
  FPixels.assign(size_t(FPitch) * (FHeight > 0 ? FHeight : 0), 0);
}

void TCanvas::TextOut(int, int, const std::string&) {}
int TCanvas::TextWidth(const std::string&) { return 0; }
int TCanvas::TextHeight(const std::string&) { return 0; }
void TCanvas::FillRect(const TRect&) {}
void TCanvas::Rectangle(int, int, int, int) {}
void TCanvas::MoveTo(int X, int Y) { FPenPos = {X, Y}; }
void TCanvas::LineTo(int X, int Y) { FPenPos = {X, Y}; }
void TCanvas::Polyline(const std::vector<TPoint>&) {}
void TCanvas::Polygon(const std::vector<TPoint>&) {}
TColor TCanvas::GetPixel(int, int) const { return 0; }
void TCanvas::SetPixel(int, int, TColor) {}
void TCanvas::CopyRect(const TRect&, const TCanvas&, const TRect&) {}

std::u32string Cp1251ToUnicode(const std::string& t) { return std::u32string(t.begin(), t.end()); }
std::string Cp1251ToUtf8(const std::string& t) { return t; }
std::string Utf8ToCp1251(const std::string& t) { return t; }

}  // namespace vortago

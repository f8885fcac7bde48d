// The drawing surface: bitmap, row table for the blitters, presenting to the window, palette file.
#include "graphics/DrawSurf.h"

#include <algorithm>

#include "platform/Platform.h"

namespace vortago {

// Owns one bitmap, never null, and a table of pointers to its pixel rows, so that blitters can
// write without asking for each row. The setters pass a change to the bitmap, copy back the size
// or format it affects, and rebuild the table, since the old pointers may no longer hold. Draw
// clips a rectangle and hands its pixel indices to the platform with a colour table.
TDrawSurface::TDrawSurface() { SetBitmap(std::make_unique<TBitmap>()); }

TDrawSurface::~TDrawSurface() {
  // FreeRows does nothing while the lock is set.
  FRowsLocked = false;
  FreeRows();
}

void TDrawSurface::SetBitmap(std::unique_ptr<TBitmap> bitmap) {
  if (!bitmap) bitmap = std::make_unique<TBitmap>();
  // The rows point into the old bitmap, which the move below destroys.
  FreeRows();
  FBitmap = std::move(bitmap);
  FWidth = FBitmap->Width();
  FHeight = FBitmap->Height();
  FPixelFormat = FBitmap->PixelFormat();
  UpdateRows();
}

void TDrawSurface::SetWidth(int w) {
  FBitmap->SetWidth(w);
  FWidth = FBitmap->Width();
  UpdateRows();
}

void TDrawSurface::SetHeight(int h) {
  FBitmap->SetHeight(h);
  FHeight = FBitmap->Height();
  UpdateRows();
}

void TDrawSurface::SetPixelFormat(TPixelFormat f) {
  FBitmap->SetPixelFormat(f);
  FPixelFormat = f;
  UpdateRows();
}

void TDrawSurface::SetPalette(TPaletteHandle p) {
  FBitmap->SetPalette(std::move(p));
  UpdateRows();
}

TPaletteHandle TDrawSurface::GetPalette() const { return FBitmap->Palette(); }

TCanvas& TDrawSurface::GetCanvas() { return FBitmap->Canvas(); }

void TDrawSurface::UpdateRows() {
  if (FRowsLocked) return;
  FreeRows();
  if (FBitmap->Height() <= 0) return;
  FRows.resize(size_t(FBitmap->Height()));
  for (int i = 0; i < FBitmap->Height(); ++i) FRows[size_t(i)] = FBitmap->ScanLine(i);
}

void TDrawSurface::FreeRows() {
  if (FRowsLocked) return;
  FRows.clear();
  FRows.shrink_to_fit();
}

void TDrawSurface::Draw(Platform& target, int SrcX, int SrcY, int Width, int Height, int, int) {
  const TBitmap& b = *FBitmap;
  if (b.PixelFormat() != pf8bit) return;  // the window shows 8-bit pictures only
  SrcX = std::clamp(SrcX, 0, b.Width());
  SrcY = std::clamp(SrcY, 0, b.Height());
  // With a bitmap 640 wide, SrcX 600 and Width 100 leave 40 columns.
  Width = std::min(Width, b.Width() - SrcX);
  Height = std::min(Height, b.Height() - SrcY);
  if (Width <= 0 || Height <= 0) return;
  uint32_t table[256];
  for (int i = 0; i < 256; ++i) table[i] = b.IndexColor(uint8_t(i));
  target.Present(b.ScanLine(SrcY) + SrcX, b.Pitch(), Width, Height, table);
}

TPaletteHandle ReadPalette(std::istream& file) {
  uint8_t raw[1024] = {};
  file.read(reinterpret_cast<char*>(raw), sizeof raw);
  // Clearing the end-of-file and fail bits also keeps the stream usable for the caller.
  file.clear();  // a short file leaves the missing entries black
  auto palette = std::make_shared<TPalette>();
  // Entry 2 takes bytes 8, 9 and 10; byte 11 is ignored.
  for (int i = 0; i < 256; ++i)
    palette->Entries[i] = {raw[4 * i], raw[4 * i + 1], raw[4 * i + 2], 4};
  return palette;
}

}  // namespace vortago

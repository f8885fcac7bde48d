// The drawing surface: a bitmap with a cached row table through which the blitters write pixels,
// and the palette file reader.
#pragma once

#include <istream>
#include <memory>
#include <vector>

#include "graphics/Bitmap.h"

namespace vortago {

class Platform;

class TDrawSurface {
 public:
  TDrawSurface();
  virtual ~TDrawSurface();
  TDrawSurface(const TDrawSurface&) = delete;
  TDrawSurface& operator=(const TDrawSurface&) = delete;

  void SetBitmap(std::unique_ptr<TBitmap> bitmap);
  void SetWidth(int w);
  void SetHeight(int h);
  void SetPixelFormat(TPixelFormat f);
  void SetPalette(TPaletteHandle p);
  TPaletteHandle GetPalette() const;
  TCanvas& GetCanvas();
  TBitmap& Bitmap() { return *FBitmap; }
  const TBitmap& Bitmap() const { return *FBitmap; }
  void UpdateRows();
  void FreeRows();

  // Copies (SrcX, SrcY, Width, Height) of the surface to the window at (DstX, DstY) with the
  // surface's palette. Our platform presents the whole window from (0, 0).
  void Draw(Platform& target, int SrcX, int SrcY, int Width, int Height, int DstX, int DstY);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  TPixelFormat PixelFormat() const { return FPixelFormat; }
  // Row table: entry i is the first byte of pixel row i (top row 0); empty when there is none.
  uint8_t* const* Rows() const { return FRows.empty() ? nullptr : FRows.data(); }

 private:
  std::unique_ptr<TBitmap> FBitmap;
  std::vector<uint8_t*> FRows;
  int FWidth = 0;
  int FHeight = 0;
  TPixelFormat FPixelFormat = pfDevice;
  bool FRowsLocked = false;
};

// Reads kelvo.pal: 256 entries red, green, blue, flags; the flags become 4 (no-collapse). A short
// file leaves the missing entries black; bytes past 1024 are never read.
TPaletteHandle ReadPalette(std::istream& file);

}  // namespace vortago

// The drawing surface (placeholder bodies until the drawing code lands).
#include "graphics/DrawSurf.h"

#include "platform/Platform.h"

namespace vortago {

TDrawSurface::TDrawSurface() : FBitmap(std::make_unique<TBitmap>()) {}
TDrawSurface::~TDrawSurface() = default;
void TDrawSurface::SetBitmap(std::unique_ptr<TBitmap> b) { FBitmap = std::move(b); }
void TDrawSurface::SetWidth(int w) { FWidth = w; FBitmap->SetWidth(w); }
void TDrawSurface::SetHeight(int h) { FHeight = h; FBitmap->SetHeight(h); }
void TDrawSurface::SetPixelFormat(TPixelFormat f) { FPixelFormat = f; FBitmap->SetPixelFormat(f); }
void TDrawSurface::SetPalette(TPaletteHandle p) { FBitmap->SetPalette(std::move(p)); }
TPaletteHandle TDrawSurface::GetPalette() const { return FBitmap->Palette(); }
TCanvas& TDrawSurface::GetCanvas() { return FBitmap->Canvas(); }
void TDrawSurface::UpdateRows() {}
void TDrawSurface::FreeRows() {}
void TDrawSurface::Draw(Platform&, int, int, int, int, int, int) {}
TPaletteHandle ReadPalette(std::istream&) { return std::make_shared<TPalette>(); }

}  // namespace vortago

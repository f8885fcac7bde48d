// The sprite sheet (placeholder bodies until the drawing code lands).
#include "graphics/Sprites.h"

namespace vortago {

const TBlitProc BlitTable[9][8] = {};
const TMakeImageProc MakeImageTable[9] = {};
TSpriteImage* AllocImage(uint32_t) { return nullptr; }
void FreeImage(TSpriteImage*) {}
TSpriteImage* MakeImage8(const TBitmap&, const TRect&, TPoint) { return nullptr; }
TSpriteImage* MakeImage24(const TBitmap&, const TRect&, TPoint) { return nullptr; }
bool ImageHit(int, int, const TSpriteImage*) { return false; }

TSprite::TSprite() : FItems(1, nullptr) {}
TSprite::~TSprite() = default;
int TSprite::GetHeight() { return 0; }
int TSprite::GetWidth() { return 0; }
int TSprite::GetFormat() { return 6; }
void TSprite::Select(int) {}
void TSprite::Add(TSpriteImage*) {}
void TSprite::SaveImages(std::ostream&) {}
void TSprite::LoadImages(std::istream&, int) {}
void TSprite::Clear() {}
void TSprite::AddFromBitmap(const TBitmap&, const TRect&, TPoint) {}
void TSprite::Draw(TDrawSurface&, int, int, TDrawMode) {}
bool TSprite::SaveToFile(std::ostream&) { return false; }
bool TSprite::LoadFromFile(std::istream&) { return false; }
bool TSprite::HitTest(int, int) { return false; }
void TSprite::SelectNext() {}
void TSprite::SelectPrev() {}
const TSpriteImage* TSprite::Item(int) const { return nullptr; }

}  // namespace vortago

// The sprite sheet: a numbered list of run-length-coded, colour-keyed pictures, its file format,
// the two image makers and the twelve blitters.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <vector>

#include "graphics/Bitmap.h"
#include "graphics/DrawSurf.h"

namespace vortago {

// One image record, the same bytes in memory and in the file (little-endian): header, then runs.
struct TSpriteImage {
  uint32_t Size;   // whole record, header included
  uint8_t Format;  // 3 = 8 bits, 6 = 24 bits
  uint8_t Reserved[3];
  uint32_t RunCount;
  uint32_t Width;
  uint32_t Height;
  // runs follow: X, Skip, Len, Len * bpp pixel bytes
};
static_assert(sizeof(TSpriteImage) == 20);

using TDrawMode = uint8_t;
constexpr TDrawMode dmMirrorX = 1;
constexpr TDrawMode dmFlipY = 2;
constexpr TDrawMode dmBlend = 4;

constexpr uint8_t afRight = 1;
constexpr uint8_t afBottom = 2;
constexpr uint8_t afCenterX = 4;
constexpr uint8_t afCenterY = 8;

using TBlitProc = void (*)(TDrawSurface& surface, int X, int Y, const TSpriteImage* image);
using TMakeImageProc = TSpriteImage* (*)(const TBitmap& bitmap, const TRect& rect, TPoint key);

extern const TBlitProc BlitTable[9][8];         // [Format][mode]
extern const TMakeImageProc MakeImageTable[9];  // [pixel format]

// Records are allocated with AllocImage and freed with FreeImage (one heap block each).
TSpriteImage* AllocImage(uint32_t size);
void FreeImage(TSpriteImage* image);
TSpriteImage* MakeImage8(const TBitmap& bitmap, const TRect& rect, TPoint key);
TSpriteImage* MakeImage24(const TBitmap& bitmap, const TRect& rect, TPoint key);
bool ImageHit(int x, int y, const TSpriteImage* image);

// The largest picture side of each record format.
constexpr uint32_t kMaxSide8 = 255;
constexpr uint32_t kMaxSide24 = 254;
// True when a record of `available` bytes is well formed: Size equals the bytes its runs take,
// Format 3 or 6, sides within the format's limits, every run inside the record and the picture.
bool ValidImage(const TSpriteImage* image, size_t available);

// The twelve blitters (the table above holds them). Each draws nothing unless the whole picture
// lies inside the surface and the surface has the image's pixel format.
void Blit8(TDrawSurface& s, int X, int Y, const TSpriteImage* image);
void Blit8MirrorX(TDrawSurface& s, int X, int Y, const TSpriteImage* image);
void Blit8FlipY(TDrawSurface& s, int X, int Y, const TSpriteImage* image);
void Blit8MirrorXFlipY(TDrawSurface& s, int X, int Y, const TSpriteImage* image);
void Blit24(TDrawSurface& s, int X, int Y, const TSpriteImage* image);
void Blit24MirrorX(TDrawSurface& s, int X, int Y, const TSpriteImage* image);
void Blit24FlipY(TDrawSurface& s, int X, int Y, const TSpriteImage* image);
void Blit24MirrorXFlipY(TDrawSurface& s, int X, int Y, const TSpriteImage* image);
void Blit24Blend(TDrawSurface& s, int X, int Y, const TSpriteImage* image);
void Blit24BlendMirrorX(TDrawSurface& s, int X, int Y, const TSpriteImage* image);
void Blit24BlendFlipY(TDrawSurface& s, int X, int Y, const TSpriteImage* image);
void Blit24BlendMirrorXFlipY(TDrawSurface& s, int X, int Y, const TSpriteImage* image);

class TSprite {
 public:
  TSprite();
  virtual ~TSprite();
  TSprite(const TSprite&) = delete;
  TSprite& operator=(const TSprite&) = delete;

  virtual int GetHeight();
  virtual int GetWidth();
  virtual int GetFormat();
  virtual void Select(int n);
  // Takes ownership; p may be null. A malformed record (see ValidImage) is freed and the entry
  // stays empty, so the blitters only ever see records whose runs lie inside their pictures.
  virtual void Add(TSpriteImage* p);
  virtual void SaveImages(std::ostream& file);
  virtual void LoadImages(std::istream& file, int n);
  virtual void Clear();
  virtual void AddFromBitmap(const TBitmap& bitmap, const TRect& rect, TPoint key);
  virtual void Draw(TDrawSurface& surface, int X, int Y, TDrawMode mode);
  virtual bool SaveToFile(std::ostream& file);
  // Validates every record; a damaged or foreign file leaves the sheet empty and answers false.
  virtual bool LoadFromFile(std::istream& file);
  virtual bool HitTest(int X, int Y);
  virtual void SelectNext();
  virtual void SelectPrev();

  int Count() const { return FCount; }
  int Frames() const { return FFrames; }
  int Current() const { return FCurrent; }
  int Capacity() const { return FCapacity; }
  uint8_t Flags() const { return FFlags; }
  void SetFlags(uint8_t f) { FFlags = f; }
  const TSpriteImage* Item(int n) const;  // null for an empty entry or a number out of range

 private:
  std::vector<TSpriteImage*> FItems;
  int FCapacity = 1;
  int FCount = 0;
  int FFrames = 0;
  int FCurrent = -1;
  uint8_t FFlags = 0;
  bool FLoadFailed = false;
};

}  // namespace vortago

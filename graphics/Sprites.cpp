// The sprite sheet: image records, selection, drawing with anchors, hit tests and the sheet file.
#include "graphics/Sprites.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace vortago {

namespace {

// A sheet never holds more records than this; a larger count in a file means it is damaged.
constexpr uint32_t kMaxRecords = 65536;
// No well-formed record is larger: 254 x 254 pixels of 3 bytes, each pixel a run of its own.
constexpr uint32_t kMaxRecordSize = sizeof(TSpriteImage) + 1 + kMaxSide24 * kMaxSide24 * 6;

const uint8_t* Bytes(const TSpriteImage* image) { return reinterpret_cast<const uint8_t*>(image); }

// Puts the value together lowest byte first, whatever the machine's own byte order: the bytes 2C
// 01 00 00 give 300. A short read answers false and leaves v untouched.
template <typename T>
bool ReadValue(std::istream& file, T& v) {
  uint8_t raw[sizeof(T)];
  if (!file.read(reinterpret_cast<char*>(raw), sizeof raw)) return false;
  using U = std::make_unsigned_t<T>;
  U u = 0;
  for (size_t i = 0; i < sizeof(T); ++i) u |= U(U(raw[i]) << (8 * i));
  v = T(u);
  return true;
}

template <typename T>
void WriteValue(std::ostream& file, T v) {
  using U = std::make_unsigned_t<T>;
  const U u = U(v);
  uint8_t raw[sizeof(T)];
  for (size_t i = 0; i < sizeof(T); ++i) raw[i] = uint8_t(u >> (8 * i));
  file.write(reinterpret_cast<const char*>(raw), sizeof raw);
}

// Bytes left in the file from the current position, or -1 when the stream cannot tell.
long long BytesLeft(std::istream& file) {
  const auto here = file.tellg();
  if (here < 0) return -1;
  file.seekg(0, std::ios::end);
  const auto end = file.tellg();
  file.seekg(here);
  // A stream that cannot be positioned sets its error bits; they are cleared here so that this
  // probe alone does not make the reads after it fail.
  if (end < 0 || !file) {
    file.clear();
    file.seekg(here);
    return -1;
  }
  return static_cast<long long>(end - here);
}

// How far the anchor flags move a picture left and up of the point it is drawn at.
TPoint AnchorOffset(uint8_t flags, const TSpriteImage* p) {
  // Centring wins when a centre flag and an edge flag of the same axis are both set. Halves round
  // down, so a centred picture 5 pixels wide moves 2 to the left.
  const int w = int(p->Width), h = int(p->Height);
  TPoint a;
  if (flags & afCenterX)
    a.X = w / 2;
  else if (flags & afRight)
    a.X = w;
  if (flags & afCenterY)
    a.Y = h / 2;
  else if (flags & afBottom)
    a.Y = h;
  return a;
}

}  // namespace

TSpriteImage* AllocImage(uint32_t size) {
  // The block always has room for a whole header, even when a smaller size is asked for, so
  // callers can fill in the header fields at once.
  const size_t bytes = std::max<size_t>(size, sizeof(TSpriteImage));
  void* block = ::operator new(bytes);
  std::memset(block, 0, bytes);
  return static_cast<TSpriteImage*>(block);
}

void FreeImage(TSpriteImage* image) { ::operator delete(image); }

// Walks the runs and adds up their bytes, which must come to exactly Size. An 8-bit record with
// runs of 4 and 2 pixels takes 20 + 3 + 4 + 3 + 2 = 32 bytes; a 24-bit one ends with one spare
// byte more.
bool ValidImage(const TSpriteImage* image, size_t available) {
  if (!image || available < sizeof(TSpriteImage) || image->Size != available) return false;
  const size_t bpp = image->Format == pf8bit ? 1 : image->Format == pf24bit ? 3 : 0;
  const uint32_t maxSide = bpp == 1 ? kMaxSide8 : kMaxSide24;
  if (bpp == 0 || image->Width > maxSide || image->Height > maxSide) return false;
  const uint8_t* p = Bytes(image);
  size_t at = sizeof(TSpriteImage);
  uint32_t row = 0;
  for (uint32_t n = 0; n < image->RunCount; ++n) {
    if (at + 3 > available) return false;
    const uint32_t x = p[at], skip = p[at + 1], len = p[at + 2];
    row += skip;
    // Skip counts rows from the previous run, so rows never go back and 0 stays on the same row. A
    // run may end exactly at the right side: X 250 with Len 5 fits a width of 255.
    if (len == 0 || row >= image->Height || x + len > image->Width) return false;
    at += 3 + len * bpp;
    if (at > available) return false;
  }
  return at + (bpp == 3 ? 1 : 0) == available;
}

// The walk is bounded by RunCount alone, so the record must already have passed ValidImage. Pixels
// that no run covers are the colour-keyed ones and count as misses.
bool ImageHit(int x, int y, const TSpriteImage* image) {
  if (!image || x < 0 || y < 0 || uint32_t(x) >= image->Width || uint32_t(y) >= image->Height)
    return false;
  const size_t bpp = image->Format == pf24bit ? 3 : 1;
  const uint8_t* run = Bytes(image) + sizeof(TSpriteImage);
  int row = 0;
  for (uint32_t n = 0; n < image->RunCount; ++n) {
    row += run[1];
    // Rows only grow from run to run, so once past y no later run can hold the point.
    if (row > y) return false;
    if (row == y && x >= run[0] && x < run[0] + run[2]) return true;
    run += 3 + run[2] * bpp;
  }
  return false;
}

TSprite::TSprite() : FItems(1, nullptr) {}

TSprite::~TSprite() { TSprite::Clear(); }

const TSpriteImage* TSprite::Item(int n) const {
  return n >= 0 && n < FCount ? FItems[size_t(n)] : nullptr;
}

int TSprite::GetHeight() {
  const TSpriteImage* p = Item(FCurrent);
  return p ? int(p->Height) : 0;
}

int TSprite::GetWidth() {
  const TSpriteImage* p = Item(FCurrent);
  return p ? int(p->Width) : 0;
}

int TSprite::GetFormat() {
  const TSpriteImage* p = Item(FCurrent);
  return p ? int(p->Format) : int(pf24bit);
}

// Any number outside both the frames and the entries means no selection (-1), which makes Item
// answer null and Draw do nothing.
void TSprite::Select(int n) { FCurrent = n >= 0 && n < FFrames && n < FCount ? n : -1; }

// Wraps from the last frame to the first. With nothing selected, -1 + 1 selects frame 0;
// SelectPrev asks for -2 instead and so stays at no selection.
void TSprite::SelectNext() { Select(FCurrent == FFrames - 1 ? 0 : FCurrent + 1); }

void TSprite::SelectPrev() { Select(FCurrent == 0 ? FFrames - 1 : FCurrent - 1); }

void TSprite::Add(TSpriteImage* p) {
  // Passing the record's own Size as the available bytes makes the check compare that size with
  // what the runs really take.
  if (p && !ValidImage(p, p->Size)) {
    FreeImage(p);
    p = nullptr;
  }
  // FItems is kept FCapacity long, empty slots being null, so the write below is within the
  // vector. The capacity goes 1, 17, 33 and so on.
  if (FCount >= FCapacity) {
    FCapacity += 16;
    FItems.resize(size_t(FCapacity), nullptr);
  }
  FItems[size_t(FCount)] = p;
  ++FCount;
}

void TSprite::Clear() {
  for (int i = 0; i < FCount; ++i) {
    FreeImage(FItems[size_t(i)]);
    FItems[size_t(i)] = nullptr;
  }
  FCount = 0;
  Select(-1);
}

void TSprite::AddFromBitmap(const TBitmap& bitmap, const TRect& rect, TPoint key) {
  const unsigned format = bitmap.PixelFormat();
  // Formats without a maker leave the sheet unchanged: neither an entry nor a frame is added.
  const TMakeImageProc make = format < 9 ? MakeImageTable[format] : nullptr;
  if (!make) return;
  // A maker answers null for a rectangle it refuses. Add still stores an empty entry and the frame
  // is still counted, so the numbers of later pictures do not shift.
  Add(make(bitmap, rect, key));
  ++FFrames;
}

void TSprite::Draw(TDrawSurface& surface, int X, int Y, TDrawMode mode) {
  const TSpriteImage* p = Item(FCurrent);
  if (!p || p->Format >= 9) return;
  const TBlitProc blit = BlitTable[p->Format][mode & 7];
  if (!blit) return;
  // The anchor is taken off before the mirror and flip shifts, so the picture covers the same
  // rectangle in every mode. At X 100, a mirrored picture 10 wide without anchor flags is handed
  // to the blitter at 109.
  const TPoint anchor = AnchorOffset(FFlags, p);
  X -= anchor.X;
  Y -= anchor.Y;
  const int w = int(p->Width), h = int(p->Height);
  // Mirroring and flipping blitters start from the rectangle's right column and bottom row.
  if (mode & dmMirrorX) X += w - 1;
  if (mode & dmFlipY) Y += h - 1;
  blit(surface, X, Y, p);
}

bool TSprite::HitTest(int X, int Y) {
  const TSpriteImage* p = Item(FCurrent);
  if (!p) return false;
  const TPoint anchor = AnchorOffset(FFlags, p);
  // Draw subtracts the anchor to reach the picture's corner; adding it here turns the surface
  // point into picture coordinates.
  return ImageHit(X + anchor.X, Y + anchor.Y, p);
}

void TSprite::SaveImages(std::ostream& file) {
  for (int i = 0; i < FCount; ++i) {
    const TSpriteImage* p = FItems[size_t(i)];
    // Size is a record's first field, so an empty entry written as a lone zero size is told apart
    // by LoadImages from its first four bytes.
    if (p)
      file.write(reinterpret_cast<const char*>(p), std::streamsize(p->Size));
    else
      WriteValue<uint32_t>(file, 0);
  }
}

bool TSprite::SaveToFile(std::ostream& file) {
  WriteValue<uint32_t>(file, uint32_t(FCount));
  WriteValue<uint8_t>(file, FFlags);
  WriteValue<int32_t>(file, FFrames);
  WriteValue<int32_t>(file, FCurrent);
  SaveImages(file);
  // Flushing first lets a write error still held back by buffering show in the answer.
  file.flush();
  return bool(file);
}

void TSprite::LoadImages(std::istream& file, int n) {
  for (int i = 0; i < n && !FLoadFailed; ++i) {
    uint32_t size = 0;
    if (!ReadValue(file, size)) {
      FLoadFailed = true;
      break;
    }
    if (size == 0) {
      Add(nullptr);
      continue;
    }
    // The size is checked before it is used to allocate, so a damaged file cannot ask for a huge
    // block, nor for one too short for the header.
    if (size < sizeof(TSpriteImage) || size > kMaxRecordSize) {
      FLoadFailed = true;
      break;
    }
    TSpriteImage* p = AllocImage(size);
    p->Size = size;
    char* rest = reinterpret_cast<char*>(p) + sizeof(uint32_t);
    if (!file.read(rest, std::streamsize(size - sizeof(uint32_t))) || !ValidImage(p, size)) {
      FreeImage(p);
      FLoadFailed = true;
      break;
    }
    Add(p);
  }
}

bool TSprite::LoadFromFile(std::istream& file) {
  Clear();
  FLoadFailed = false;
  uint32_t n = 0;
  int32_t frames = 0, current = -1;
  FLoadFailed = !ReadValue(file, n) || !ReadValue(file, FFlags) || !ReadValue(file, frames) ||
                !ReadValue(file, current) || n > kMaxRecords;
  // Every record takes at least 4 bytes: a count the file cannot hold is refused before reading.
  const long long left = FLoadFailed ? -1 : BytesLeft(file);
  // Widening n before the multiplication keeps it from wrapping around. When the stream cannot
  // tell its length, left is -1 and the reads themselves find the end.
  if (left >= 0 && (long long)n * 4 > left) FLoadFailed = true;
  if (!FLoadFailed) LoadImages(file, int(n));
  if (FLoadFailed) {
    Clear();
    FFrames = 0;
    FFlags = 0;
    return false;
  }
  // FFrames has to be set before Select, which checks the number against it; a stored selection
  // out of range ends up as none.
  FFrames = std::clamp(frames, 0, FCount);
  Select(current);
  return true;
}

}  // namespace vortago

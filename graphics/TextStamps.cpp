// The kept texts: a few dozen stamps, the one used longest ago replaced first.
#include "graphics/TextStamps.h"

#include <algorithm>
#include <cstring>

namespace vortago {

namespace {

// Enough for the status line, the menu and a panel's lines; a larger text is drawn each time.
constexpr size_t kMaxStamps = 48;
// The limit is for one copy of the area, and a stamp keeps two. At 3 bytes per pixel, 200 x 20
// takes 12000 bytes and is kept, while 600 x 20 takes 36000 and is not.
constexpr size_t kMaxStampBytes = 32 * 1024;

size_t RowBytes(const TBitmap& b, const TRect& r) {
  return size_t(r.Right - r.Left) * size_t(b.BytesPerPixel());
}

// Packs the rows without the bitmap's line padding. The area is not clipped here or in Holds and
// Write, so it must lie inside the bitmap.
void Read(const TBitmap& b, const TRect& r, std::vector<uint8_t>& out) {
  const size_t row = RowBytes(b, r);
  out.resize(row * size_t(r.Bottom - r.Top));
  for (int y = r.Top; y < r.Bottom; ++y)
    std::memcpy(out.data() + size_t(y - r.Top) * row,
                b.ScanLine(y) + size_t(r.Left) * b.BytesPerPixel(), row);
}

bool Holds(const TBitmap& b, const TRect& r, const std::vector<uint8_t>& pixels) {
  const size_t row = RowBytes(b, r);
  for (int y = r.Top; y < r.Bottom; ++y)
    if (std::memcmp(pixels.data() + size_t(y - r.Top) * row,
                    b.ScanLine(y) + size_t(r.Left) * b.BytesPerPixel(), row) != 0)
      return false;
  return true;
}

void Write(TBitmap& b, const TRect& r, const std::vector<uint8_t>& pixels) {
  const size_t row = RowBytes(b, r);
  for (int y = r.Top; y < r.Bottom; ++y)
    std::memcpy(b.ScanLine(y) + size_t(r.Left) * b.BytesPerPixel(),
                pixels.data() + size_t(y - r.Top) * row, row);
}

bool SameRect(const TRect& a, const TRect& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

}  // namespace

TTextStamps::TStamp* TTextStamps::Find(const TTextKey& key, const TRect& area) {
  for (TStamp& s : FStamps)
    if (SameRect(s.Area, area) && s.Key == key) return &s;
  return nullptr;
}

bool TTextStamps::Replay(TBitmap& b, const TTextKey& key, const TRect& area, int& penEnd) {
  TStamp* s = Find(key, area);
  // Before has to match as well as the key, because the pixels a text leaves may depend on what
  // lay beneath it.
  if (!s || !Holds(b, area, s->Before)) return false;
  Write(b, area, s->After);
  s->LastUse = ++FClock;
  penEnd = s->PenEnd;
  return true;
}

void TTextStamps::Begin(const TBitmap& b, const TTextKey& key, const TRect& area) {
  FRecording = RowBytes(b, area) * size_t(area.Bottom - area.Top) <= kMaxStampBytes;
  // FRecording stays false for an oversized area, which turns the matching End into a no-op.
  if (!FRecording) return;
  FPending.Key = key;
  FPending.Area = area;
  Read(b, area, FPending.Before);
}

void TTextStamps::End(const TBitmap& b, int penEnd) {
  if (!FRecording) return;
  FRecording = false;
  Read(b, FPending.Area, FPending.After);
  FPending.PenEnd = penEnd;
  FPending.LastUse = ++FClock;
  // A stamp with the same key and area is overwritten first, as when the background has changed,
  // so there is at most one per pair. Only then is a new slot added or the one with the lowest
  // LastUse taken.
  TStamp* slot = Find(FPending.Key, FPending.Area);
  if (!slot && FStamps.size() < kMaxStamps) slot = &FStamps.emplace_back();
  if (!slot)
    slot = &*std::min_element(FStamps.begin(), FStamps.end(), [](const TStamp& l, const TStamp& r) {
      return l.LastUse < r.LastUse;
    });
  // Swapping instead of copying hands the old stamp's buffers to FPending, where the next Begin
  // and End can reuse their memory.
  std::swap(*slot, FPending);
}

}  // namespace vortago

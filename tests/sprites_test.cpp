// The sprite sheet: image makers, blitters and their bounds, anchors, hit tests and the sheet file.
#include "graphics/Sprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace vortago {
namespace {

// A fresh surface is expected to hold only zero bytes, which is why many tests below can count
// what a draw left without clearing the surface first.
std::unique_ptr<TDrawSurface> MakeSurface(int w, int h, TPixelFormat f = pf8bit) {
  auto s = std::make_unique<TDrawSurface>();
  s->SetWidth(w);
  s->SetHeight(h);
  s->SetPixelFormat(f);
  return s;
}

// A 5 x 4 picture on key colour 0: pixel (x, y) is 10 * y + x + 1, except three key pixels.
std::unique_ptr<TBitmap> Picture8() {
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(pf8bit);
  b->SetWidth(5);
  b->SetHeight(4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) b->ScanLine(y)[x] = uint8_t(10 * y + x + 1);
  // The zeros sit at a row's left end, in a row's middle and at a row's right end, so that runs
  // start late, split in two and stop early. That leaves 17 of the 20 pixels opaque, the number
  // the tests below count on.
  b->ScanLine(0)[0] = b->ScanLine(1)[2] = b->ScanLine(3)[4] = 0;
  return b;
}

// The key point (0, 0) is itself one of the zero pixels, so 0 becomes the key colour. The caller
// must release the record with FreeImage or hand it to a sheet with Add.
TSpriteImage* Image8() { return MakeImage8(*Picture8(), {0, 0, 5, 4}, {0, 0}); }

// A record from raw run bytes; the size is computed unless given.
struct TRunSpec {
  uint8_t X, Skip, Len;
};
// Builds a record by hand so that tests can state runs the makers would not cut. sizeAdjust
// changes only the Size field and not the bytes that follow, which makes a record that lies about
// its length.
std::string RecordBytes(uint8_t format, uint32_t w, uint32_t h, const std::vector<TRunSpec>& runs,
                        int sizeAdjust = 0) {
  const int bpp = format == 6 ? 3 : 1;
  std::string body;
  for (const TRunSpec& r : runs) {
    body += char(r.X);
    body += char(r.Skip);
    body += char(r.Len);
    // Every pixel byte is the same non-zero value, so CountNonZero sees each byte a run draws.
    body += std::string(size_t(r.Len) * bpp, '\x2A');
  }
  // A record of format 6 ends in one spare byte, which Size includes. A single run of 4 pixels
  // gives 20 + 3 + 4 = 27 bytes in format 3 and 20 + 3 + 12 + 1 = 36 in format 6.
  if (format == 6) body += '\0';
  TSpriteImage head{};
  head.Size = uint32_t(int(sizeof head + body.size()) + sizeAdjust);
  head.Format = format;
  head.RunCount = uint32_t(runs.size());
  head.Width = w;
  head.Height = h;
  return std::string(reinterpret_cast<const char*>(&head), sizeof head) + body;
}

// The bytes are copied as they are, without a check, into memory from AllocImage, so that
// FreeImage or a sheet can release the record like one from the makers.
TSpriteImage* ImageFromBytes(const std::string& bytes) {
  TSpriteImage* p = AllocImage(uint32_t(bytes.size()));
  std::memcpy(p, bytes.data(), bytes.size());
  return p;
}

// Counts bytes, not pixels: an opaque 24-bit pixel adds three when none of its channels is zero.
// Only the visible width is read, so padding at the end of a row does not count.
int CountNonZero(const TDrawSurface& s) {
  int n = 0;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width() * s.Bitmap().BytesPerPixel(); ++x) n += s.Rows()[y][x] != 0;
  return n;
}

TEST(ImageMakers, CutRunsAroundTheKeyColour) {
  TSpriteImage* p = Image8();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Format, 3);
  EXPECT_EQ(p->Width, 5u);
  EXPECT_EQ(p->Height, 4u);
  EXPECT_EQ(p->RunCount, 5u);  // rows 0, 2 and 3 one run each; row 1 split by a key pixel
  // The 20-byte header, three bytes (X, Skip, Len) for each of the 5 runs, and one byte for each
  // of the 17 opaque pixels: 52 in all.
  EXPECT_EQ(p->Size, 20u + 5 * 3 + 17);
  EXPECT_TRUE(ValidImage(p, p->Size));
  const uint8_t* run = reinterpret_cast<const uint8_t*>(p) + 20;
  EXPECT_EQ(run[0], 1);  // X of the first run
  EXPECT_EQ(run[1], 0);  // row 0
  EXPECT_EQ(run[2], 4);
  // The pixel bytes follow the three run bytes directly. The first opaque pixel is (1, 0), whose
  // value is 10 * 0 + 1 + 1 = 2.
  EXPECT_EQ(run[3], 2);
  FreeImage(p);
}

TEST(ImageMakers, SkipCountsTheRowsFromTheLastRun) {
  TBitmap b;
  b.SetPixelFormat(pf8bit);
  b.SetWidth(3);
  b.SetHeight(5);
  b.ScanLine(1)[2] = 7;
  b.ScanLine(4)[0] = b.ScanLine(4)[2] = 8;
  TSpriteImage* p = MakeImage8(b, {0, 0, 3, 5}, {0, 0});
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->RunCount, 3u);
  const uint8_t* r = reinterpret_cast<const uint8_t*>(p) + 20;
  // Each run is X, Skip, Len and its pixel. The first lies on row 1, so Skip is 1; the next is on
  // row 4, 4 - 1 = 3 rows further; the last shares that row, so its Skip is 0. Rows without a run
  // have no entry of their own and show up only in the next Skip.
  const uint8_t want[] = {2, 1, 1, 7, 0, 3, 1, 8, 2, 0, 1, 8};
  for (size_t i = 0; i < sizeof want; ++i) EXPECT_EQ(r[i], want[i]) << i;
  FreeImage(p);
}

TEST(ImageMakers, SizeLimitsAndFormats) {
  TBitmap b8, b24;
  b8.SetPixelFormat(pf8bit);
  b24.SetPixelFormat(pf24bit);
  for (TBitmap* b : {&b8, &b24}) {
    b->SetWidth(300);
    b->SetHeight(300);
  }
  // An 8-bit picture may be up to 255 pixels on a side and a 24-bit one up to 254; one pixel more
  // on either side gives a null image.
  TSpriteImage* big8 = MakeImage8(b8, {0, 0, 255, 255}, {0, 0});
  ASSERT_NE(big8, nullptr);
  EXPECT_EQ(big8->RunCount, 0u);  // all key colour
  FreeImage(big8);
  EXPECT_EQ(MakeImage8(b8, {0, 0, 256, 10}, {0, 0}), nullptr);
  EXPECT_EQ(MakeImage24(b24, {0, 0, 255, 255}, {0, 0}), nullptr);
  EXPECT_EQ(MakeImage24(b24, {0, 0, 10, 255}, {0, 0}), nullptr);
  // The key point is read from the whole bitmap and may lie outside the rectangle being cut. Here
  // every pixel has its colour, so no run is cut and the header plus the spare byte remain.
  TSpriteImage* big24 = MakeImage24(b24, {0, 0, 254, 254}, {299, 299});
  ASSERT_NE(big24, nullptr);
  EXPECT_EQ(big24->Size, 21u);  // the spare byte
  FreeImage(big24);
  EXPECT_EQ(MakeImage8(b24, {0, 0, 4, 4}, {0, 0}), nullptr);
  EXPECT_EQ(MakeImage24(b8, {0, 0, 4, 4}, {0, 0}), nullptr);
  EXPECT_EQ(MakeImage8(b8, {290, 0, 310, 4}, {0, 0}), nullptr);  // outside the bitmap
}

TEST(ImageMakers, KeyPointOutsideTheBitmapMakesEveryPixelOpaque) {
  // With no key colour the three zero pixels are opaque too, so each row is a single run of five
  // and row 1 is no longer split.
  TSpriteImage* p = MakeImage8(*Picture8(), {0, 0, 5, 4}, {-1, 0});
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->RunCount, 4u);
  FreeImage(p);
}

TEST(Sprite, AddFromBitmapCountsAFrameEvenForARefusedPicture) {
  TSprite sheet;
  auto pic = Picture8();
  sheet.AddFromBitmap(*pic, {0, 0, 5, 4}, {0, 0});
  // 300 is wider than an 8-bit image may be, so the entry is null, yet it still takes its place
  // and counts as a frame. A bitmap of a format without a maker adds neither an entry nor a frame.
  sheet.AddFromBitmap(*pic, {0, 0, 300, 4}, {0, 0});
  TBitmap device;  // no maker for this format
  sheet.AddFromBitmap(device, {0, 0, 1, 1}, {0, 0});
  EXPECT_EQ(sheet.Count(), 2);
  EXPECT_EQ(sheet.Frames(), 2);
  EXPECT_NE(sheet.Item(0), nullptr);
  EXPECT_EQ(sheet.Item(1), nullptr);
}

TEST(Sprite, AddGrowsBySixteenAndClearKeepsTheCapacity) {
  TSprite sheet;
  EXPECT_EQ(sheet.Capacity(), 1);
  // The second entry takes the capacity from 1 to 17 and the eighteenth from 17 to 33. Null
  // entries use a place like any other, and Add, unlike AddFromBitmap, does not raise the frame
  // count.
  for (int i = 0; i < 18; ++i) sheet.Add(i % 2 ? Image8() : nullptr);
  EXPECT_EQ(sheet.Count(), 18);
  EXPECT_EQ(sheet.Capacity(), 33);
  EXPECT_EQ(sheet.Frames(), 0);
  sheet.Clear();
  EXPECT_EQ(sheet.Count(), 0);
  EXPECT_EQ(sheet.Capacity(), 33);
  EXPECT_EQ(sheet.Current(), -1);
}

TEST(Sprite, SelectStaysInsideTheFrames) {
  TSprite sheet;
  auto pic = Picture8();
  for (int i = 0; i < 3; ++i) sheet.AddFromBitmap(*pic, {0, 0, 5, 4}, {0, 0});
  struct Case {
    int n, want;
  } cases[] = {{0, 0}, {2, 2}, {3, -1}, {-1, -1}, {-7, -1}, {1000, -1}};
  for (const Case& c : cases) {
    sheet.Select(c.n);
    EXPECT_EQ(sheet.Current(), c.want) << c.n;
  }
  // With nothing selected the sheet still answers: the size is 0 x 0, the format reads 6 and a
  // draw leaves the surface alone, so callers need no check of their own.
  sheet.Select(-1);
  EXPECT_EQ(sheet.GetWidth(), 0);
  EXPECT_EQ(sheet.GetHeight(), 0);
  EXPECT_EQ(sheet.GetFormat(), 6);
  auto s = MakeSurface(20, 20);
  sheet.Draw(*s, 2, 2, 0);
  EXPECT_EQ(CountNonZero(*s), 0);

  sheet.SelectNext();
  EXPECT_EQ(sheet.Current(), 0);  // from none to the first
  sheet.SelectPrev();
  EXPECT_EQ(sheet.Current(), 2);  // wraps
  sheet.SelectNext();
  EXPECT_EQ(sheet.Current(), 0);
  // The two steps differ when nothing is selected: SelectNext goes to frame 0, while SelectPrev
  // stays at none.
  sheet.Select(-1);
  sheet.SelectPrev();
  EXPECT_EQ(sheet.Current(), -1);  // from none to none
}

TEST(Blitters, PlainDrawCopiesOpaquePixelsOnly) {
  TSprite sheet;
  sheet.AddFromBitmap(*Picture8(), {0, 0, 5, 4}, {0, 0});
  sheet.Select(0);
  auto s = MakeSurface(10, 10);
  // Fills all ten rows in one go, which needs them to lie one after another from Rows()[0]. 0xEE
  // is above the picture's highest value, so an untouched byte cannot pass for a drawn one.
  std::memset(s->Rows()[0], 0xEE, size_t(s->Bitmap().Pitch()) * 10);
  sheet.Draw(*s, 3, 2, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) {
      const uint8_t want = Picture8()->ScanLine(y)[x];
      EXPECT_EQ(s->Rows()[2 + y][3 + x], want ? want : 0xEE) << x << "," << y;
    }
}

// Runs of every length from 1 to 255 bytes in 8 and 24 bits, at every alignment of the target:
// each run lands whole, and the bytes around it keep their values.
TEST(Blitters, RunsOfEveryLengthLandWholeAndAlone) {
  for (const auto& [format, bpp] : {std::pair{pf8bit, 1}, std::pair{pf24bit, 3}}) {
    const int widest = format == pf8bit ? 255 : 254;
    for (int len = 1; len <= widest; ++len) {
      auto b = std::make_unique<TBitmap>();
      b->SetPixelFormat(format);
      b->SetWidth(widest);
      b->SetHeight(1);
      std::memset(b->ScanLine(0), 0, size_t(b->Pitch()));
      // The values run from 1 to 251 and repeat after a prime number of bytes, so a block copied
      // from the wrong power-of-two offset does not match by chance.
      for (int i = 0; i < len * bpp; ++i) b->ScanLine(0)[i] = uint8_t(1 + i % 251);
      // A key point outside the bitmap: every pixel is opaque.
      TSpriteImage* image =
          (format == pf8bit ? MakeImage8 : MakeImage24)(*b, {0, 0, len, 1}, {-1, 0});
      ASSERT_NE(image, nullptr);
      for (int x = 0; x < 8; ++x) {
        auto s = MakeSurface(widest + 8, 1, format);
        std::memset(s->Rows()[0], 0xEE, size_t(s->Bitmap().Pitch()));
        (format == pf8bit ? Blit8 : Blit24)(*s, x, 0, image);
        const uint8_t* row = s->Rows()[0];
        // The check goes over the whole pitch, padding included, so a write past the visible width
        // is caught as well.
        for (int i = 0; i < s->Bitmap().Pitch(); ++i) {
          // k is the byte's offset within the run. With 3 bytes per pixel, len 2 and x 1, bytes 3
          // to 8 must hold 1 to 6 and all others 0xEE.
          const int k = i - x * bpp;
          const uint8_t want = k >= 0 && k < len * bpp ? uint8_t(1 + k % 251) : 0xEE;
          ASSERT_EQ(row[i], want) << "bpp " << bpp << " len " << len << " at " << x;
        }
      }
      FreeImage(image);
    }
  }
}

// Pictures whose rows are one run of the full width, all of them or only the first few, in both
// formats: what a draw leaves equals the pixels the picture was cut from.
TEST(Blitters, FullWidthRowsAndTheRunsAfterThemLandAsCut) {
  struct Case {
    TPixelFormat format;
    int w, h;
    int keyRow, keyX, keyLen;  // key pixels [keyX, keyX + keyLen) of keyRow; keyRow -1: none
  } cases[] = {
      {pf8bit, 80, 6, -1, 0, 0}, {pf8bit, 80, 6, 3, 40, 1}, {pf8bit, 80, 6, 2, 0, 1},
      {pf8bit, 80, 6, 5, 79, 1}, {pf8bit, 80, 6, 0, 0, 80}, {pf8bit, 80, 6, 4, 0, 80},
      {pf8bit, 33, 5, -1, 0, 0}, {pf8bit, 33, 5, 4, 10, 3}, {pf24bit, 27, 4, -1, 0, 0},
      {pf24bit, 27, 4, 1, 5, 2},
  };
  for (const Case& c : cases) {
    const int bpp = c.format == pf24bit ? 3 : 1;
    // One column more than the picture, all key colour (0), for the key point.
    TBitmap b;
    b.SetPixelFormat(c.format);
    b.SetWidth(c.w + 1);
    b.SetHeight(c.h);
    for (int y = 0; y < c.h; ++y) {
      uint8_t* row = b.ScanLine(y);
      std::memset(row, 0, size_t(b.Pitch()));
      // No byte is 0, so a filled pixel is never taken for key. The shift of 13 per row makes
      // neighbouring rows differ, so a row drawn one line too high or low is noticed.
      for (int i = 0; i < c.w * bpp; ++i) row[i] = uint8_t(1 + (i + 13 * y) % 251);
      if (y == c.keyRow) std::memset(row + c.keyX * bpp, 0, size_t(c.keyLen) * bpp);
    }
    // The key point is in the extra column, outside the cut rectangle. This way even a picture
    // with no key pixel of its own has 0 as its key colour.
    TSpriteImage* image = (bpp == 1 ? MakeImage8 : MakeImage24)(b, {0, 0, c.w, c.h}, {c.w, 0});
    ASSERT_NE(image, nullptr);
    auto s = MakeSurface(c.w + 8, c.h + 4, c.format);
    for (int y = 0; y < c.h + 4; ++y) std::memset(s->Rows()[y], 0xEE, size_t(s->Bitmap().Pitch()));
    (bpp == 1 ? Blit8 : Blit24)(*s, 3, 2, image);
    for (int y = 0; y < c.h + 4; ++y)
      for (int x = 0; x < c.w + 8; ++x) {
        const bool inPicture = y >= 2 && y < c.h + 2 && x >= 3 && x < c.w + 3;
        const uint8_t* from = inPicture ? b.ScanLine(y - 2) + (x - 3) * bpp : nullptr;
        // Outside the picture from is null and key is true, so the comparison below expects the
        // background and never reads through the null pointer. Inside it, a pixel is key only when
        // all its bytes are 0.
        const bool key = !from || std::all_of(from, from + bpp, [](uint8_t v) { return v == 0; });
        for (int k = 0; k < bpp; ++k)
          ASSERT_EQ(s->Rows()[y][x * bpp + k], key ? 0xEE : from[k])
              << c.w << "x" << c.h << " bpp " << bpp << " key row " << c.keyRow << " at " << x
              << "," << y;
      }
    FreeImage(image);
  }
  // As many full-width runs as rows, but the second one on the first row again: it is drawn
  // over the first, and the third lands two rows down.
  std::string bytes;
  for (const auto& [skip, first] : {std::pair{0, 1}, std::pair{0, 5}, std::pair{2, 9}}) {
    bytes += {char(0), char(skip), char(4)};
    for (int i = 0; i < 4; ++i) bytes += char(first + i);
  }
  TSpriteImage head{};
  head.Size = uint32_t(sizeof head + bytes.size());
  head.Format = pf8bit;
  // Three runs for three rows, each of the full width: the counts alone would suggest one run per
  // row, but the Skip values 0, 0 and 2 put them on rows 0, 0 and 2.
  head.RunCount = 3;
  head.Width = 4;
  head.Height = 3;
  // The header goes in front only now, because head.Size was worked out while bytes held nothing
  // but the runs.
  bytes.insert(0, reinterpret_cast<const char*>(&head), sizeof head);
  // The record is a view into the string, so it must not go to FreeImage, and bytes must stay
  // unchanged while it is in use.
  const auto* record = reinterpret_cast<const TSpriteImage*>(bytes.data());
  ASSERT_TRUE(ValidImage(record, bytes.size()));
  auto s = MakeSurface(4, 3);
  Blit8(*s, 0, 0, record);
  const uint8_t want[3][4] = {{5, 6, 7, 8}, {0, 0, 0, 0}, {9, 10, 11, 12}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(s->Rows()[y][x], want[y][x]) << x << "," << y;
}

TEST(Blitters, WholePictureBoundsForEveryMode) {
  // The same 17 opaque pixels in both formats; every mode of each format's row of the table.
  auto pic8 = Picture8();
  TBitmap pic24;
  pic24.SetPixelFormat(pf24bit);
  pic24.SetWidth(5);
  pic24.SetHeight(4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x)
      if (pic8->ScanLine(y)[x]) pic24.Canvas().SetPixel(x, y, RGB(200, 100, 50));
  TSprite sheet8, sheet24;
  sheet8.AddFromBitmap(*pic8, {0, 0, 5, 4}, {0, 0});
  sheet24.AddFromBitmap(pic24, {0, 0, 5, 4}, {0, 0});
  // A 5 x 4 picture on a 10 x 10 surface fits up to x = 5 and y = 6. One step beyond, or at a
  // negative position, nothing is drawn at all: pictures are not clipped. The huge positions check
  // that the bounds test does not overflow.
  struct Case {
    int x, y;
    bool drawn;
  } cases[] = {{0, 0, true},   {5, 6, true},   {6, 6, false},       {5, 7, false},
               {-1, 0, false}, {0, -1, false}, {1 << 30, 0, false}, {-(1 << 30), 3, false}};
  for (TSprite* sheet : {&sheet8, &sheet24}) {
    sheet->Select(0);
    const bool is24 = sheet == &sheet24;
    // The 8-bit row of the table has 4 modes and the 24-bit row 8, the upper four of which blend.
    // A blend over black halves the colour (200, 100, 50), and no channel of it becomes 0, so the
    // count of 17 * 3 bytes holds in every mode.
    for (TDrawMode mode = 0; mode < (is24 ? 8 : 4); ++mode)
      for (const Case& c : cases) {
        auto s = MakeSurface(10, 10, is24 ? pf24bit : pf8bit);
        sheet->Draw(*s, c.x, c.y, mode);
        EXPECT_EQ(CountNonZero(*s), c.drawn ? 17 * (is24 ? 3 : 1) : 0)
            << c.x << "," << c.y << " mode " << int(mode) << (is24 ? " 24-bit" : " 8-bit");
      }
  }
}

TEST(Blitters, MirroredAndFlippedDrawsCoverTheSameRectangle) {
  TSprite sheet;
  auto pic = Picture8();
  sheet.AddFromBitmap(*pic, {0, 0, 5, 4}, {0, 0});
  sheet.Select(0);
  for (TDrawMode mode = 0; mode < 4; ++mode) {
    auto s = MakeSurface(12, 12);
    sheet.Draw(*s, 4, 3, mode);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x) {
        // The target rectangle stays at (4, 3) in every mode and only the source is read
        // backwards: mirrored, column 0 shows source column 4. Key pixels are 0 and so is the
        // fresh surface, so they need no special case.
        const int sx = mode & dmMirrorX ? 4 - x : x, sy = mode & dmFlipY ? 3 - y : y;
        EXPECT_EQ(s->Rows()[3 + y][4 + x], pic->ScanLine(sy)[sx]) << int(mode);
      }
    EXPECT_EQ(CountNonZero(*s), 17);
  }
}

TEST(Blitters, BlendIsFor24BitOnly) {
  TSprite sheet;
  sheet.AddFromBitmap(*Picture8(), {0, 0, 5, 4}, {0, 0});
  sheet.Select(0);
  auto s8 = MakeSurface(10, 10);
  for (TDrawMode mode = dmBlend; mode < 8; ++mode) sheet.Draw(*s8, 1, 1, mode);
  EXPECT_EQ(CountNonZero(*s8), 0);

  TBitmap b24;
  b24.SetPixelFormat(pf24bit);
  b24.SetWidth(2);
  b24.SetHeight(1);
  b24.Canvas().SetPixel(0, 0, RGB(200, 100, 50));
  b24.Canvas().SetPixel(1, 0, RGB(1, 2, 3));
  TSprite sheet24;
  sheet24.AddFromBitmap(b24, {0, 0, 2, 1}, {1, 0});
  sheet24.Select(0);
  auto s24 = MakeSurface(4, 4, pf24bit);
  s24->GetCanvas().SetPixel(1, 1, RGB(100, 50, 25));
  sheet24.Draw(*s24, 1, 1, dmBlend);
  // Each channel is the mean of picture and surface, rounded down: (200 + 100) / 2 = 150, (100 +
  // 50) / 2 = 75 and (50 + 25) / 2 = 37.
  EXPECT_EQ(s24->GetCanvas().GetPixel(1, 1), RGB(150, 75, 37));
  EXPECT_EQ(s24->GetCanvas().GetPixel(2, 1), 0u);  // the key pixel
  sheet24.Draw(*s24, 2, 2, dmBlend | dmMirrorX | dmFlipY);
  // Mirroring moves the opaque pixel from the left column to the right one, from x = 2 to x = 3,
  // and blending with black leaves half its colour. The flip changes nothing in a picture one row
  // high.
  EXPECT_EQ(s24->GetCanvas().GetPixel(3, 2), RGB(100, 50, 25));
  sheet24.Draw(*s24, 0, 3, 0);
  EXPECT_EQ(s24->GetCanvas().GetPixel(0, 3), RGB(200, 100, 50));
  auto s8b = MakeSurface(4, 4);
  sheet24.Draw(*s8b, 0, 0, 0);  // a surface of another format
  EXPECT_EQ(CountNonZero(*s8b), 0);
}

TEST(Blitters, ImageOfTheOtherFormatIsNotDrawn) {
  TSpriteImage* p8 = ImageFromBytes(RecordBytes(3, 4, 1, {{0, 0, 4}}));
  TSpriteImage* p24 = ImageFromBytes(RecordBytes(6, 4, 1, {{0, 0, 4}}));
  auto s8 = MakeSurface(8, 8);
  auto s24 = MakeSurface(8, 8, pf24bit);
  Blit8(*s8, 0, 0, p24);
  Blit8MirrorX(*s8, 7, 0, p24);
  Blit24(*s24, 0, 0, p8);
  Blit24Blend(*s24, 0, 0, p8);
  EXPECT_EQ(CountNonZero(*s8), 0);
  EXPECT_EQ(CountNonZero(*s24), 0);
  // The same two records do draw on a surface of their own format, so the zeros above come from
  // the format check and not from bad records.
  Blit8(*s8, 0, 0, p8);
  Blit24(*s24, 0, 0, p24);
  EXPECT_EQ(CountNonZero(*s8), 4);
  EXPECT_EQ(CountNonZero(*s24), 12);
  FreeImage(p8);
  FreeImage(p24);
}

TEST(Blitters, EmptyImageIsAcceptedAndDrawsNothing) {
  TSprite sheet;
  sheet.Add(ImageFromBytes(RecordBytes(3, 6, 6, {})));
  sheet.Add(ImageFromBytes(RecordBytes(3, 0, 0, {})));
  ASSERT_NE(sheet.Item(0), nullptr);
  ASSERT_NE(sheet.Item(1), nullptr);
  auto s = MakeSurface(6, 6);
  Blit8(*s, 0, 0, sheet.Item(0));
  Blit8MirrorXFlipY(*s, 5, 5, sheet.Item(0));
  // A 0 x 0 image at the far corner (6, 6) still lies within the bounds, since it ends where it
  // starts.
  Blit8(*s, 6, 6, sheet.Item(1));
  EXPECT_EQ(CountNonZero(*s), 0);
}

TEST(Sprite, AnchorsMoveTheDrawPositionAndTheHitTest) {
  // The 5 x 4 picture is drawn at (10, 10). Right and bottom anchors move it by its full size, to
  // 10 - 5 = 5 and 10 - 4 = 6; centring moves it by half, rounded down, to 10 - 2 = 8 on both
  // axes. A centre flag wins over the right or bottom flag set with it.
  struct Case {
    uint8_t flags;
    int left, top;
  } cases[] = {{0, 10, 10},
               {afRight, 5, 10},
               {afBottom, 10, 6},
               {afCenterX | afRight, 8, 10},
               {afCenterY | afBottom, 10, 8},
               {afRight | afBottom, 5, 6}};
  for (const Case& c : cases) {
    TSprite sheet;
    sheet.AddFromBitmap(*Picture8(), {0, 0, 5, 4}, {0, 0});
    sheet.SetFlags(c.flags);
    sheet.Select(0);
    auto s = MakeSurface(20, 20);
    sheet.Draw(*s, 10, 10, 0);
    EXPECT_EQ(s->Rows()[c.top][c.left + 1], 2) << int(c.flags);
    EXPECT_EQ(CountNonZero(*s), 17);
    // (1, 0) of the picture is opaque, (0, 0) is key, relative to the draw position.
    EXPECT_TRUE(sheet.HitTest(c.left - 10 + 1, c.top - 10)) << int(c.flags);
    EXPECT_FALSE(sheet.HitTest(c.left - 10, c.top - 10)) << int(c.flags);
  }
}

TEST(ImageHit, RunsRowsAndEdges) {
  TSpriteImage* p = Image8();
  struct Case {
    int x, y;
    bool hit;
  } cases[] = {{0, 0, false}, {1, 0, true}, {4, 0, true},  {2, 1, false}, {3, 1, true},
               {4, 3, false}, {3, 3, true}, {5, 0, false}, {0, 4, false}, {-1, 0, false}};
  for (const Case& c : cases) EXPECT_EQ(ImageHit(c.x, c.y, p), c.hit) << c.x << "," << c.y;
  EXPECT_FALSE(ImageHit(0, 0, nullptr));
  FreeImage(p);
}

TEST(SpriteFile, SaveAndLoadKeepEntriesFlagsFramesAndSelection) {
  TSprite sheet;
  auto pic = Picture8();
  sheet.AddFromBitmap(*pic, {0, 0, 5, 4}, {0, 0});
  // A null entry must survive the file, or the entries after it would move down. It is not counted
  // as a frame, hence 4 entries but 3 frames.
  sheet.Add(nullptr);
  sheet.AddFromBitmap(*pic, {1, 1, 4, 3}, {0, 0});
  TBitmap b24;
  b24.SetPixelFormat(pf24bit);
  b24.SetWidth(3);
  b24.SetHeight(3);
  b24.Canvas().SetPixel(1, 1, clRed);
  sheet.AddFromBitmap(b24, {0, 0, 3, 3}, {0, 0});
  sheet.SetFlags(afCenterX);
  sheet.Select(1);
  std::stringstream file;
  ASSERT_TRUE(sheet.SaveToFile(file));

  TSprite back;
  ASSERT_TRUE(back.LoadFromFile(file));
  EXPECT_EQ(back.Count(), 4);
  EXPECT_EQ(back.Frames(), 3);
  EXPECT_EQ(back.Current(), 1);
  EXPECT_EQ(back.Flags(), afCenterX);
  EXPECT_EQ(back.Item(1), nullptr);
  for (int i : {0, 2, 3}) {
    ASSERT_NE(back.Item(i), nullptr);
    ASSERT_EQ(back.Item(i)->Size, sheet.Item(i)->Size);
    EXPECT_EQ(std::memcmp(back.Item(i), sheet.Item(i), back.Item(i)->Size), 0) << i;
  }
}

// Puts the sheet header together in the machine's own byte order: the entry count, one zero byte,
// the frame count and the selection, 13 bytes in all, then the records. The count is free to
// disagree with the records.
std::string SheetFile(uint32_t n, int32_t frames, int32_t current, const std::string& records) {
  std::string f(reinterpret_cast<const char*>(&n), 4);
  f += '\0';
  f += std::string(reinterpret_cast<const char*>(&frames), 4);
  f += std::string(reinterpret_cast<const char*>(&current), 4);
  return f + records;
}

TEST(SpriteFile, FramesAndSelectionAreMadeToFit) {
  const std::string rec = RecordBytes(3, 2, 2, {{0, 0, 2}});
  TSprite sheet;
  std::istringstream file(SheetFile(2, 99, 5, rec + rec));
  ASSERT_TRUE(sheet.LoadFromFile(file));
  // 99 frames are cut to the 2 entries, and selection 5 is then out of range and becomes none. In
  // the second file the negative frame count becomes 0, so even selection 0 no longer fits.
  EXPECT_EQ(sheet.Frames(), 2);
  EXPECT_EQ(sheet.Current(), -1);
  std::istringstream negative(SheetFile(1, -4, 0, rec));
  ASSERT_TRUE(sheet.LoadFromFile(negative));
  EXPECT_EQ(sheet.Frames(), 0);
  EXPECT_EQ(sheet.Current(), -1);
}

TEST(SpriteFile, DamagedFilesAreRefusedAndLeaveTheSheetEmpty) {
  // The sound record goes right up to its limits: two runs fill row 0 side by side, and the third
  // covers columns 1 to 3 of row 2, the last row. Each file below departs from the rules in its
  // own way.
  const std::string good = RecordBytes(3, 4, 3, {{0, 0, 2}, {2, 0, 2}, {1, 2, 3}});
  // Where it matters, a case keeps the other checks satisfied. "size too large" adds an extra byte
  // so the record can be read in full and only its runs disagree with Size; "run below the height"
  // reaches row 1 + 2 = 3 of a picture whose last row is 2.
  const struct Case {
    const char* what;
    std::string file;
  } cases[] = {
      {"empty file", ""},
      {"short header", SheetFile(1, 1, 0, "").substr(0, 7)},
      {"missing record", SheetFile(2, 2, 0, good)},
      {"truncated record", SheetFile(1, 1, 0, good.substr(0, good.size() - 1))},
      {"huge count", SheetFile(0xFFFFFFF0u, 1, 0, good)},
      {"count beyond the file", SheetFile(60000, 1, 0, good)},
      {"size below the header", SheetFile(1, 1, 0, RecordBytes(3, 1, 1, {}, -1))},
      {"size too large", SheetFile(1, 1, 0, RecordBytes(3, 1, 1, {{0, 0, 1}}, +1) + "x")},
      {"huge size", SheetFile(1, 1, 0, std::string("\xFF\xFF\xFF\x7F", 4) + good)},
      {"bad format", SheetFile(1, 1, 0, RecordBytes(4, 2, 2, {{0, 0, 1}}))},
      {"run past the width", SheetFile(1, 1, 0, RecordBytes(3, 4, 3, {{3, 0, 2}}))},
      {"run below the height", SheetFile(1, 1, 0, RecordBytes(3, 4, 3, {{0, 1, 1}, {0, 2, 1}}))},
      {"run of length 0", SheetFile(1, 1, 0, RecordBytes(3, 4, 3, {{0, 0, 0}}))},
      {"8-bit wider than 255", SheetFile(1, 1, 0, RecordBytes(3, 256, 1, {}))},
      {"24-bit taller than 254", SheetFile(1, 1, 0, RecordBytes(6, 1, 255, {}))},
      {"run count beyond the record", SheetFile(1, 1, 0,
                                                [] {
                                                  std::string r = RecordBytes(3, 4, 3, {{0, 0, 1}});
                                                  // Offset 8 is the low byte of RunCount, so the
                                                  // record now claims two runs while its bytes hold
                                                  // one.
                                                  r[8] = 2;
                                                  return r;
                                                }())},
  };
  for (const Case& c : cases) {
    TSprite sheet;
    // The sheet starts with one frame, so the zeros checked below show that a refused load also
    // drops what was there before.
    sheet.AddFromBitmap(*Picture8(), {0, 0, 5, 4}, {0, 0});
    std::istringstream file(c.file);
    EXPECT_FALSE(sheet.LoadFromFile(file)) << c.what;
    EXPECT_EQ(sheet.Count(), 0) << c.what;
    EXPECT_EQ(sheet.Frames(), 0) << c.what;
    EXPECT_EQ(sheet.Current(), -1) << c.what;
  }
  TSprite sheet;
  std::istringstream file(SheetFile(1, 1, 0, good));
  EXPECT_TRUE(sheet.LoadFromFile(file));
}

TEST(SpriteFile, TheGamesOwnSheetLoads) {
  // The directory and the name are joined as they stand, so VORTAGO_RUN_DIR has to end with a
  // separator. Binary mode keeps the record bytes from being translated.
  std::ifstream file(std::string(VORTAGO_RUN_DIR) + "kelvo.spr", std::ios::binary);
  ASSERT_TRUE(file.is_open());
  TSprite sheet;
  ASSERT_TRUE(sheet.LoadFromFile(file));
  EXPECT_GE(sheet.Count(), 107);
  EXPECT_GE(sheet.Frames(), 107);
}

TEST(Sprite, AddRefusesAMalformedRecord) {
  TSprite sheet;
  // The run covers columns 1 and 2 of a picture 2 wide. Add stores null in its place and still
  // counts the entry, so the numbers of later entries do not depend on whether a record was
  // accepted.
  sheet.Add(ImageFromBytes(RecordBytes(3, 2, 2, {{1, 0, 2}})));
  EXPECT_EQ(sheet.Count(), 1);
  EXPECT_EQ(sheet.Item(0), nullptr);
}

}  // namespace
}  // namespace vortago

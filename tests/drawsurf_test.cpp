// The drawing surface's row table, presenting to the window, and the palette file reader.
#include "graphics/DrawSurf.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "platform/headless/HeadlessPlatform.h"

namespace vortago {
namespace {

// Checks the rule that Rows()[i] is the address of the bitmap's line i and that there is no table
// at all at height 0. A failed ASSERT leaves only this helper; the calling test goes on.
void ExpectRowsFollowBitmap(TDrawSurface& s) {
  ASSERT_EQ(s.Width(), s.Bitmap().Width());
  ASSERT_EQ(s.Height(), s.Bitmap().Height());
  if (s.Height() == 0) {
    EXPECT_EQ(s.Rows(), nullptr);
    return;
  }
  ASSERT_NE(s.Rows(), nullptr);
  for (int i = 0; i < s.Height(); ++i) EXPECT_EQ(s.Rows()[i], s.Bitmap().ScanLine(i)) << i;
}

TEST(DrawSurface, HeightZeroHasNoRowTable) {
  TDrawSurface s;
  EXPECT_EQ(s.Rows(), nullptr);
  // A width and a pixel format without a height still give no lines, hence no table.
  s.SetWidth(40);
  s.SetPixelFormat(pf8bit);
  EXPECT_EQ(s.Rows(), nullptr);
  s.SetHeight(3);
  EXPECT_NE(s.Rows(), nullptr);
  s.SetHeight(0);
  EXPECT_EQ(s.Rows(), nullptr);
}

TEST(DrawSurface, EverySetterRebuildsTheRowTable) {
  TDrawSurface s;
  // The steps run in this order on one surface and the table is compared after each, so a setter
  // that left it pointing at former lines is caught at once.
  const std::function<void()> steps[] = {
      [&] { s.SetWidth(13); },
      [&] { s.SetHeight(7); },
      [&] { s.SetPixelFormat(pf8bit); },
      [&] { s.SetPalette(std::make_shared<TPalette>()); },
      [&] { s.SetWidth(301); },
      [&] { s.SetPixelFormat(pf24bit); },
      [&] { s.SetHeight(90); },
      [&] {
        // The new bitmap differs from the surface in width, height and format, so nothing kept
        // from before can fit it by chance.
        auto b = std::make_unique<TBitmap>();
        b->SetPixelFormat(pf8bit);
        b->SetWidth(5);
        b->SetHeight(4);
        // The surface takes over ownership, and b is empty afterwards.
        s.SetBitmap(std::move(b));
      },
  };
  for (const auto& step : steps) {
    step();
    ExpectRowsFollowBitmap(s);
  }
  EXPECT_EQ(s.PixelFormat(), pf8bit);  // taken from the adopted bitmap
}

TEST(DrawSurface, DrawPresentsTheClippedTopLeftPartWithThePalette) {
  TDrawSurface s;
  s.SetWidth(6);
  s.SetHeight(4);
  s.SetPixelFormat(pf8bit);
  auto pal = std::make_shared<TPalette>();
  pal->Entries[9] = {10, 20, 30, 4};
  s.SetPalette(pal);
  s.Rows()[1][2] = 9;
  HeadlessPlatform plat;
  // The requested width of 100 is cut to the surface's 6 while the height of 3 fits, so the frame
  // is 6 x 3 and pixel (2, 1) lands at index 1 * 6 + 2 = 8.
  s.Draw(plat, 0, 0, 100, 3, 0, 0);
  ASSERT_EQ(plat.presents, 1);
  EXPECT_EQ(plat.frameWidth, 6);
  EXPECT_EQ(plat.frameHeight, 3);
  EXPECT_EQ(plat.frame[1 * 6 + 2], 9);
  EXPECT_EQ(plat.palette[9], RGB(10, 20, 30));

  // With the part starting at (2, 1), the marked pixel becomes the frame's first.
  s.Draw(plat, 2, 1, 2, 2, 0, 0);
  EXPECT_EQ(plat.frameWidth, 2);
  EXPECT_EQ(plat.frame[0], 9);
  // x = 6 is already past the last column, so Draw returns without presenting and the count stays
  // at 2.
  s.Draw(plat, 6, 0, 10, 10, 0, 0);  // nothing left to show
  EXPECT_EQ(plat.presents, 2);
}

// Every fourth byte is the flags; the others follow i * 7 + 1 cut to a byte, so a colour read from
// a wrong offset shows.
std::string PaletteBytes(size_t n, uint8_t flags) {
  std::string bytes(n, '\0');
  for (size_t i = 0; i < n; ++i) bytes[i] = char(i % 4 == 3 ? flags : (i * 7 + 1) & 0xFF);
  return bytes;
}

// Entry i begins at byte 4i, so its red is 28i + 1, with green and blue 7 and 14 higher, all
// modulo 256: entry 10 has red 281 - 256 = 25. The stored flags, 0x55 or 0, are both replaced by
// 4.
TEST(ReadPalette, ReadsTheFirst1024BytesAndSetsTheFlags) {
  std::istringstream exact(PaletteBytes(1024, 0x55));
  std::istringstream longer(PaletteBytes(1024, 0x00) + std::string(500, '\x77'));
  const TPaletteHandle a = ReadPalette(exact), b = ReadPalette(longer);
  EXPECT_EQ(longer.tellg(), 1024);  // the rest is never read
  for (int i = 0; i < 256; ++i) {
    const TPaletteEntry &ea = a->Entries[i], &eb = b->Entries[i];
    EXPECT_EQ(ea.Red, uint8_t(i * 28 + 1));
    EXPECT_EQ(ea.Green, uint8_t(i * 28 + 8));
    EXPECT_EQ(ea.Blue, uint8_t(i * 28 + 15));
    EXPECT_EQ(ea.Flags, 4);
    EXPECT_EQ(eb.Red, ea.Red);
    EXPECT_EQ(eb.Green, ea.Green);
    EXPECT_EQ(eb.Blue, ea.Blue);
    EXPECT_EQ(eb.Flags, 4);
  }
}

TEST(ReadPalette, ShortFileLeavesTheMissingEntriesBlack) {
  // Ten bytes fill two entries and the red and green of a third, whose blue stays 0; 1023 bytes
  // lack only the last flags byte.
  for (size_t n : {0, 1, 10, 1023}) {
    std::istringstream file(PaletteBytes(n, 9));
    const TPaletteHandle p = ReadPalette(file);
    EXPECT_TRUE(file.good()) << "the read error is cleared";
    for (size_t i = 0; i < 1024; ++i) {
      const TPaletteEntry& e = p->Entries[i / 4];
      const uint8_t got = i % 4 == 0 ? e.Red : i % 4 == 1 ? e.Green : i % 4 == 2 ? e.Blue : e.Flags;
      // The flags are 4 in every entry, including those the file did not reach.
      const uint8_t want = i % 4 == 3 ? 4 : i < n ? uint8_t((i * 7 + 1) & 0xFF) : 0;
      ASSERT_EQ(got, want) << n << " bytes, byte " << i;
    }
  }
}

}  // namespace
}  // namespace vortago

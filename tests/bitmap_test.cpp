// Bitmap pixels and palette lookup, canvas shapes, copies and text, and the 1251 code page.
#include "graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "graphics/FontRender.h"

namespace vortago {
namespace {

// A new bitmap is taken to be black: many tests here count or read clBlack pixels that nothing has
// painted.
std::unique_ptr<TBitmap> MakeBitmap(int w, int h, TPixelFormat f = pf8bit) {
  auto b = std::make_unique<TBitmap>();
  b->SetPixelFormat(f);
  b->SetWidth(w);
  b->SetHeight(h);
  return b;
}

// Counts the pixels of a rectangle that have colour c.
int CountColor(const TBitmap& b, TColor c, TRect r) {
  // The right and bottom edges are exclusive. Pixels outside the bitmap read 0, so a rectangle
  // reaching past the edge would inflate the count for colour 0.
  int n = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) n += b.Canvas().GetPixel(x, y) == c;
  return n;
}

int CountColor(const TBitmap& b, TColor c) {
  // On an 8-bit bitmap GetPixel gives a palette colour, so a count is exact only when the palette
  // holds c itself.
  return CountColor(b, c, {0, 0, b.Width(), b.Height()});
}

TEST(Bitmap, RowsArePaddedToFourBytes) {
  struct Case {
    int width;
    TPixelFormat format;
    int pitch;
  } cases[] = {{0, pf8bit, 0},   {1, pf8bit, 4},   {5, pf8bit, 8}, {8, pf8bit, 8},
               {3, pf24bit, 12}, {4, pf24bit, 12}, {1, pf24bit, 4}};
  // A row takes width times bytes per pixel, rounded up to a multiple of four: 5 px at 8 bits goes
  // from 5 to 8, 3 px at 24 bits from 9 to 12.
  for (const Case& c : cases) {
    auto b = MakeBitmap(c.width, 3, c.format);
    EXPECT_EQ(b->Pitch(), c.pitch) << c.width << " px, format " << int(c.format);
    // The positive difference also pins the row order: row 0 comes first in memory and later rows
    // follow one pitch apart, with no gap.
    EXPECT_EQ(b->ScanLine(2) - b->ScanLine(0), 2 * c.pitch);
  }
}

TEST(Bitmap, New8BitBitmapHasDefaultPaletteAndExactColoursMapToTheirIndex) {
  auto b = MakeBitmap(4, 4);
  ASSERT_TRUE(b->Palette());
  // This round trip needs 256 different colours in the default palette, because a repeated colour
  // would come back as its first index.
  for (int i = 0; i < 256; ++i) EXPECT_EQ(b->NearestIndex(b->IndexColor(uint8_t(i))), i);
  EXPECT_EQ(b->IndexColor(b->NearestIndex(clBlack)), clBlack);
  EXPECT_EQ(b->IndexColor(b->NearestIndex(clWhite)), clWhite);
}

TEST(Bitmap, NearestIndexPicksSmallestDistanceFirstIndexAndForgetsOldPalette) {
  auto b = MakeBitmap(1, 1);
  // The entries not set below stay black, which makes index 0 the first black one.
  auto p = std::make_shared<TPalette>();
  p->Entries[10] = {200, 0, 0, 0};
  p->Entries[20] = {0, 0, 200, 0};
  p->Entries[30] = {200, 0, 0, 0};  // same colour as 10: the first one wins
  b->SetPalette(p);
  EXPECT_EQ(b->NearestIndex(RGB(200, 0, 0)), 10);
  // In squared differences this is 100 + 100 + 25 = 225 away from entry 10, far nearer than blue
  // or black.
  EXPECT_EQ(b->NearestIndex(RGB(190, 10, 5)), 10);
  EXPECT_EQ(b->NearestIndex(RGB(10, 0, 250)), 20);
  EXPECT_EQ(b->NearestIndex(RGB(1, 1, 1)), 0);  // the black entries

  auto q = std::make_shared<TPalette>(*p);
  // The colour just looked up now has an exact entry. A result remembered from the old palette
  // would still say 10 instead of 40.
  q->Entries[40] = {190, 10, 5, 0};
  b->SetPalette(q);
  EXPECT_EQ(b->NearestIndex(RGB(190, 10, 5)), 40);
}

TEST(Canvas, FillRectIsRightBottomExclusiveAndClipped) {
  auto b = MakeBitmap(10, 10);
  b->Canvas().Brush.Color = clRed;
  b->Canvas().FillRect({2, 3, 5, 7});
  EXPECT_EQ(CountColor(*b, clRed), 3 * 4);
  EXPECT_EQ(CountColor(*b, clRed, {2, 3, 5, 7}), 12);
  b->Canvas().Brush.Color = clYellow;
  // Only rows 8 and 9 lie inside the bitmap, each 10 pixels wide, which gives 20.
  b->Canvas().FillRect({-100, 8, 100, 1000});
  EXPECT_EQ(CountColor(*b, clYellow), 20);
  // Left is greater than right and top greater than bottom. Swapping them into order would paint
  // four more pixels, so the count must stay at 20.
  b->Canvas().FillRect({6, 6, 4, 4});  // empty
  EXPECT_EQ(CountColor(*b, clYellow), 20);
}

TEST(Canvas, RectangleDrawsPenOutlineAndBrushInsideUnlessClear) {
  auto b = MakeBitmap(12, 12);
  TCanvas& c = b->Canvas();
  c.Pen.Color = clRed;
  c.Brush.Color = clYellow;
  c.Rectangle(1, 1, 6, 5);  // 5 x 4 outline, 3 x 2 inside
  // Columns 1..5 and rows 1..4 are covered: two full rows of 5, plus two side pixels in each of
  // the 2 rows between, 14 in all.
  EXPECT_EQ(CountColor(*b, clRed), 2 * 5 + 2 * 2);
  EXPECT_EQ(CountColor(*b, clYellow), 3 * 2);
  // The last outline corner sits one pixel before the given right and bottom, and the pixel at (6,
  // 5) stays untouched.
  EXPECT_EQ(c.GetPixel(5, 4), clRed);
  EXPECT_EQ(c.GetPixel(6, 5), clBlack);

  c.Brush.Style = TBrushStyle::bsClear;
  c.Rectangle(7, 7, 11, 11);
  // A 4 x 4 square has 12 border pixels, and its 2 x 2 middle keeps the black background because
  // the brush is clear.
  EXPECT_EQ(CountColor(*b, clRed, {7, 7, 11, 11}), 12);
  EXPECT_EQ(CountColor(*b, clBlack, {8, 8, 10, 10}), 4);
  // The brush has to be clear still: a solid one would fill the whole bitmap and wipe out both
  // earlier outlines.
  c.Rectangle(-5, -5, 30, 30);  // clipped, nothing inside the bitmap is an outline pixel
  EXPECT_EQ(CountColor(*b, clRed), 14 + 12);
}

TEST(Canvas, LineToLeavesTheEndPointAndPolylineJoinsSegments) {
  auto b = MakeBitmap(10, 10);
  TCanvas& c = b->Canvas();
  c.Pen.Color = clWhite;
  c.MoveTo(1, 1);
  c.LineTo(5, 1);
  // Pixels 1 to 4 are drawn. Leaving out the end point lets a following LineTo start there without
  // drawing it twice.
  EXPECT_EQ(CountColor(*b, clWhite), 4);
  EXPECT_EQ(c.GetPixel(5, 1), clBlack);
  c.MoveTo(0, 9);
  c.LineTo(4, 5);  // diagonal: (0,9) (1,8) (2,7) (3,6)
  EXPECT_EQ(c.GetPixel(3, 6), clWhite);
  EXPECT_EQ(c.GetPixel(4, 5), clBlack);

  auto d = MakeBitmap(10, 10);
  d->Canvas().Pen.Color = clWhite;
  d->Canvas().Polyline({{1, 1}, {1, 4}, {4, 4}});
  // Each segment gives three pixels. The joint (1, 4) is left out by the first and drawn as the
  // start of the second, so it counts once.
  EXPECT_EQ(CountColor(*d, clWhite), 6);
  EXPECT_EQ(d->Canvas().GetPixel(4, 4), clBlack);
  // Nothing is checked afterwards; the call only has to return with a target far above and left of
  // the bitmap.
  d->Canvas().LineTo(-50, -70);  // from the last point, clipped
}

TEST(Canvas, PolygonFillsWithNonZeroWindingThenOutlines) {
  auto b = MakeBitmap(20, 20);
  TCanvas& c = b->Canvas();
  c.Pen.Color = clRed;
  c.Brush.Color = clYellow;
  c.Polygon({{2, 2}, {8, 2}, {8, 8}, {2, 8}});
  // Four points are given and the edge from the last back to the first is added. Each side of the
  // square adds 6 pixels without its end point, so 4 x 6 = 24.
  EXPECT_EQ(CountColor(*b, clRed), 24);     // the closed outline
  // The outline has to come after the fill, or yellow would cover part of the red border and both
  // counts would change.
  EXPECT_EQ(CountColor(*b, clYellow), 25);  // (3..7) x (3..7)

  // Two turns around the same square: non-zero winding fills it, even-odd would leave it empty.
  auto d = MakeBitmap(20, 20);
  d->Canvas().Pen.Color = clRed;
  d->Canvas().Brush.Color = clYellow;
  d->Canvas().Polygon({{2, 2}, {12, 2}, {12, 12}, {2, 12}, {2, 2}, {12, 2}, {12, 12}, {2, 12}});
  // The centre has winding number 2, which is not zero, while an even-odd count of two crossings
  // would treat it as outside.
  EXPECT_EQ(d->Canvas().GetPixel(7, 7), clYellow);

  auto e = MakeBitmap(20, 20);
  e->Canvas().Brush.Style = TBrushStyle::bsClear;
  e->Canvas().Pen.Color = clRed;
  e->Canvas().Polygon({{2, 2}, {8, 2}, {8, 8}, {2, 8}});
  // With a clear brush only the outline is drawn, so the middle keeps its background.
  EXPECT_EQ(e->Canvas().GetPixel(5, 5), clBlack);
  e->Canvas().Brush.Style = TBrushStyle::bsSolid;
  // The fill and the outline both have to cope with corners hundreds of pixels away. There is no
  // expectation on the result, only that the call returns.
  e->Canvas().Polygon({{-40, -40}, {400, -10}, {30, 900}});  // far outside: clipped
}

TEST(Canvas, PixelsOutsideReadZeroAndAreNeverWritten) {
  auto b = MakeBitmap(3, 3, pf24bit);
  TCanvas& c = b->Canvas();
  c.SetPixel(1, 2, RGB(1, 2, 3));
  EXPECT_EQ(c.GetPixel(1, 2), RGB(1, 2, 3));
  // Pixel x = 1 starts at byte 3, since a 24-bit pixel takes three bytes.
  const uint8_t* p = b->ScanLine(2) + 3;
  EXPECT_EQ(p[0], 3);  // blue, green, red in memory
  EXPECT_EQ(p[2], 1);
  // One point just beyond each side: left, right, top and bottom.
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 3}}) {
    c.SetPixel(x, y, clWhite);
    EXPECT_EQ(c.GetPixel(x, y), 0u);
  }
  // The reads above give 0 whatever was stored, so this count shows that no write landed on a
  // pixel inside.
  EXPECT_EQ(CountColor(*b, clWhite), 0);
}

TEST(Canvas, CopyRectClipsBothSidesAndMapsColoursBetweenPalettes) {
  auto src = MakeBitmap(4, 4);
  src->Canvas().Brush.Color = clRed;
  src->Canvas().FillRect({0, 0, 4, 4});
  auto dst = MakeBitmap(6, 6);
  dst->Canvas().CopyRect({4, 4, 8, 8}, src->Canvas(), {0, 0, 4, 4});
  // The destination is cut to columns and rows 4..5, leaving 2 x 2 pixels.
  EXPECT_EQ(CountColor(*dst, clRed), 4);
  // Cutting two columns and rows off the source must move the destination by the same amount:
  // source (0, 0) lands on (2, 2), not on (0, 0).
  dst->Canvas().CopyRect({0, 0, 4, 4}, src->Canvas(), {-2, -2, 2, 2});
  EXPECT_EQ(CountColor(*dst, clRed, {0, 0, 4, 4}), 4);
  EXPECT_EQ(dst->Canvas().GetPixel(2, 2), clRed);

  auto other = std::make_shared<TPalette>();
  other->Entries[77] = {255, 0, 0, 0};
  auto dst2 = MakeBitmap(4, 4);
  dst2->SetPalette(other);
  dst2->Canvas().CopyRect({0, 0, 4, 4}, src->Canvas(), {0, 0, 4, 4});
  // The stored byte is the index of red in the destination's palette, not the one the source uses.
  EXPECT_EQ(dst2->ScanLine(3)[3], 77);
}

// The palettes of a pair are compared once; a new palette on either side is compared afresh.
TEST(Canvas, CopyRectSeesANewPaletteOnEitherSide) {
  auto src = MakeBitmap(2, 1);
  auto dst = MakeBitmap(2, 1);
  src->ScanLine(0)[0] = src->ScanLine(0)[1] = 5;
  dst->Canvas().CopyRect({0, 0, 2, 1}, src->Canvas(), {0, 0, 2, 1});
  EXPECT_EQ(dst->ScanLine(0)[0], 5);  // equal palettes: the values themselves

  auto red = std::make_shared<TPalette>();
  red->Entries[5] = {255, 0, 0, 0};
  red->Entries[9] = {255, 0, 0, 0};
  src->SetPalette(red);
  auto redLater = std::make_shared<TPalette>();
  redLater->Entries[200] = {255, 0, 0, 0};
  dst->SetPalette(redLater);
  dst->Canvas().CopyRect({0, 0, 2, 1}, src->Canvas(), {0, 0, 2, 1});
  // Had the earlier finding of equal palettes been kept, the raw value 5 would have been copied
  // instead.
  EXPECT_EQ(dst->ScanLine(0)[0], 200);  // mapped by colour

  dst->SetPalette(red);
  src->ScanLine(0)[0] = 9;
  dst->Canvas().CopyRect({0, 0, 2, 1}, src->Canvas(), {0, 0, 2, 1});
  // Entries 5 and 9 are both red, so a lookup by colour would give 5, the first match. Getting 9
  // shows that the raw index was copied.
  EXPECT_EQ(dst->ScanLine(0)[0], 9);  // the same palette again: copied as it is
}

// Rows of a tile's width and either side of it, in both formats, between bitmaps of different
// pitch: every byte of the rectangle arrives and the bytes around it keep their values.
TEST(Canvas, CopyRectRowsOfEveryWidthNearATilesLandWhole) {
  // bpp counts bytes per pixel here, not bits.
  for (const auto& [format, bpp] : {std::pair{pf8bit, 1}, std::pair{pf24bit, 3}})
    for (int w : {1, 15, 16, 17, 79, 80, 81}) {
      auto src = MakeBitmap(90, 6, format);
      auto dst = MakeBitmap(101, 7, format);
      // Values grow by 1 along a row and by 7 from row to row, modulo 251, so a byte taken from a
      // neighbouring column or row differs from the wanted one.
      for (int y = 0; y < 6; ++y)
        for (int i = 0; i < src->Pitch(); ++i) src->ScanLine(y)[i] = uint8_t(1 + (i + 7 * y) % 251);
      // The padding bytes are filled too, so a copy that runs past the end of the pixels is
      // noticed.
      for (int y = 0; y < 7; ++y) std::memset(dst->ScanLine(y), 0xEE, size_t(dst->Pitch()));
      dst->Canvas().CopyRect({3, 1, 3 + w, 6}, src->Canvas(), {2, 0, 2 + w, 5});
      for (int y = 0; y < 7; ++y)
        for (int i = 0; i < dst->Pitch(); ++i) {
          // k is the byte offset inside the copied rectangle and is negative to its left. At 24
          // bits, i = 9 gives k = 0, which must come from source byte 6, two pixels in.
          const int k = i - 3 * bpp;
          const bool inside = y >= 1 && y < 6 && k >= 0 && k < w * bpp;
          const uint8_t want = inside ? src->ScanLine(y - 1)[k + 2 * bpp] : 0xEE;
          ASSERT_EQ(dst->ScanLine(y)[i], want) << "bpp " << bpp << " width " << w << " row " << y;
        }
    }
}

TEST(Canvas, CopyRectWithinOneBitmapMayOverlap) {
  auto b = MakeBitmap(8, 1);
  for (int x = 0; x < 8; ++x) b->ScanLine(0)[x] = uint8_t(x);
  b->Canvas().CopyRect({2, 0, 8, 1}, b->Canvas(), {0, 0, 6, 1});
  // A plain copy from left to right would read cells it had already overwritten and give 0, 1, 0,
  // 1, 0, 1, 0, 1.
  const uint8_t want[8] = {0, 1, 0, 1, 2, 3, 4, 5};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(b->ScanLine(0)[x], want[x]);
  // Overlapping in height, downwards and upwards.
  auto column = [](int dstTop, int srcTop) {
    auto c = MakeBitmap(1, 8);
    for (int y = 0; y < 8; ++y) c->ScanLine(y)[0] = uint8_t(y);
    // Six of the eight rows are moved by two, so four rows are both source and destination.
    c->Canvas().CopyRect({0, dstTop, 1, dstTop + 6}, c->Canvas(), {0, srcTop, 1, srcTop + 6});
    std::vector<int> rows;
    for (int y = 0; y < 8; ++y) rows.push_back(c->ScanLine(y)[0]);
    return rows;
  };
  // Moving down has to start with the lowest row, and moving up, as in the next check, with the
  // highest. The wrong order would repeat two rows all the way.
  EXPECT_EQ(column(2, 0), (std::vector<int>{0, 1, 0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(column(0, 2), (std::vector<int>{2, 3, 4, 5, 6, 7, 6, 7}));
}

TEST(Cp1251, WholeCodePageRoundTripsThroughUtf8) {
  std::string all;
  // Zero is left out, so in the converted text the character of code n stands at position n - 1.
  for (int i = 1; i < 256; ++i) all += char(i);
  // The round trip includes 0x98, which the code page leaves unassigned, so that byte needs a
  // mapping of its own in both directions.
  EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
  const std::u32string u = Cp1251ToUnicode(all);
  EXPECT_EQ(u[0xC0 - 1], U'А');
  EXPECT_EQ(u[0xFF - 1], U'я');
  EXPECT_EQ(u[0xA8 - 1], U'Ё');
  EXPECT_EQ(u[0xB9 - 1], U'№');
  EXPECT_EQ(u[0x88 - 1], U'€');
}

TEST(Cp1251, ConvertsRussianAndReplacesWhatTheCodePageLacks) {
  EXPECT_EQ(Utf8ToCp1251("Топл.: 5"), "\xD2\xEE\xEF\xEB.: 5");
  EXPECT_EQ(Cp1251ToUtf8("\xD2\xEE\xEF\xEB"), "Топл");
  // One question mark stands for one character, not one byte: the two missing characters take
  // three and four bytes in UTF-8.
  EXPECT_EQ(Utf8ToCp1251("a€中😀b"), "a\x88??b");
  // 0xFF can never start a character and 0xD0 needs a second byte that does not come; each becomes
  // one question mark.
  EXPECT_EQ(Utf8ToCp1251("x\xFFy\xD0"), "x?y?");  // malformed UTF-8
}

// Line heights of 7..16 pt at 96 DPI, by face: both give a 14-pixel "A" first at 9 pt.
TEST(CanvasText, LineHeightsAtNinetySixDpi) {
  const struct {
    const char* family;
    int heights[10];
  } faces[] = {
      {"Liberation Sans", {11, 12, 14, 15, 17, 18, 20, 21, 23, 24}},
      {"Arimo", {11, 12, 14, 15, 17, 18, 20, 21, 23, 24}},
      {"DejaVu Sans", {11, 13, 14, 16, 18, 19, 21, 22, 24, 25}},
  };
  auto b = MakeBitmap(10, 10);
  for (const auto& face : faces) {
    // Heights belong to the face actually in use, so the other rows of the table are passed over.
    if (FontFamily() != face.family) continue;
    for (int pt = 7; pt <= 16; ++pt) {
      b->Canvas().Font.Size = pt;
      // The first column is 7 pt, hence the offset of 7.
      EXPECT_EQ(b->Canvas().TextHeight("Ag"), face.heights[pt - 7]) << face.family << " " << pt;
    }
    return;
  }
  GTEST_SKIP() << "no heights known for the face \"" << FontFamily() << "\"";
}

TEST(CanvasText, WidthsAddUpAndBoldIsWider) {
  auto b = MakeBitmap(10, 10);
  TCanvas& c = b->Canvas();
  c.Font.Size = 9;
  EXPECT_EQ(c.TextWidth(""), 0);
  const std::string word = Utf8ToCp1251("Очки");
  // This holds only if each character adds a whole number of pixels and the pair at the join gets
  // no kerning.
  EXPECT_EQ(c.TextWidth(word + word), 2 * c.TextWidth(word));
  const int plain = c.TextWidth(word);
  // Changing a font field needs no further call: the next measurement has to use it already.
  c.Font.Bold = true;
  EXPECT_GT(c.TextWidth(word), plain);
  c.Font.Size = 0;
  // Size 0 is a valid font that takes no room.
  EXPECT_EQ(c.TextWidth(word), 0);
  EXPECT_EQ(c.TextHeight(word), 0);
}

TEST(CanvasText, SolidBrushFillsTheCellClearBrushKeepsTheBackground) {
  auto b = MakeBitmap(80, 30);
  TCanvas& c = b->Canvas();
  c.Font.Size = 9;
  c.Font.Color = clWhite;
  c.Brush.Color = clRed;
  // Spaces draw no glyph pixels, so the whole cell shows the brush colour and can be counted
  // exactly.
  c.TextOut(5, 4, "  ");
  const int w = c.TextWidth("  "), h = c.TextHeight("  ");
  EXPECT_EQ(CountColor(*b, clRed), w * h);
  EXPECT_EQ(CountColor(*b, clRed, {5, 4, 5 + w, 4 + h}), w * h);

  c.Brush.Style = TBrushStyle::bsClear;
  c.TextOut(5, 4, "HI");
  // The height measured for the spaces is used again for the letters, as it does not depend on the
  // text.
  EXPECT_GT(CountColor(*b, clWhite, {5, 4, 5 + c.TextWidth("HI"), 4 + h}), 10);
  // The same count over the whole bitmap and over the cell means that no white pixel falls outside
  // the cell.
  EXPECT_EQ(CountColor(*b, clWhite), CountColor(*b, clWhite, {5, 4, 5 + c.TextWidth("HI"), 4 + h}));
  EXPECT_EQ(CountColor(*b, clBlack, {0, 0, 5, 30}), 5 * 30);  // left of the cell untouched
}

TEST(CanvasText, TextPartlyOutsideIsClipped) {
  for (TPixelFormat f : {pf8bit, pf24bit}) {
    auto b = MakeBitmap(20, 8, f);
    TCanvas& c = b->Canvas();
    c.Font.Size = 14;
    c.Font.Color = clWhite;
    // The positions cut the text at the top left and at the right, put it wholly off the left
    // side, and leave just the bottom row for it.
    for (auto [x, y] : {std::pair{-7, -9}, {15, 3}, {-300, 0}, {0, 7}}) c.TextOut(x, y, "Wgj");
    EXPECT_GT(CountColor(*b, clWhite), 0);
  }
}

// A text drawn again is put back from what it left before only over the same ground, with the
// same font, colours and palette; the pen ends where rendering it would end it.
TEST(CanvasText, TextDrawnAgainLooksAsIfRenderedAnew) {
  auto ground = [](TBitmap& b, int seed) {
    // The pattern writes palette indices 0 to 96 straight into the rows, one byte per pixel, so it
    // suits only 8-bit bitmaps.
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x) b.ScanLine(y)[x] = uint8_t((x * 3 + y * 5 + seed) % 97);
  };
  struct Step {
    int seed, size;
    TColor color;
    bool solid;
  };
  // The second step repeats the first. The later ones change the ground, size, colour or brush one
  // at a time, going back to the first setting in between or at the end.
  const Step steps[] = {{0, 10, clWhite, false}, {0, 10, clWhite, false}, {1, 10, clWhite, false},
                        {0, 10, clWhite, false}, {0, 11, clWhite, false}, {0, 10, clRed, false},
                        {0, 10, clWhite, true},  {0, 10, clWhite, false}};
  const std::string text = Utf8ToCp1251("Очки: 120");
  // This bitmap lives through all the steps and carries over whatever its canvas remembers, while
  // each step's fresh one has nothing to reuse.
  auto kept = MakeBitmap(80, 24);
  for (const Step& st : steps) {
    auto fresh = MakeBitmap(80, 24);
    for (TBitmap* b : {kept.get(), fresh.get()}) {
      ground(*b, st.seed);
      TCanvas& c = b->Canvas();
      c.Font.Size = st.size;
      c.Font.Color = st.color;
      c.Brush.Style = st.solid ? TBrushStyle::bsSolid : TBrushStyle::bsClear;
      c.Brush.Color = clBlack;
      c.TextOut(3, 4, text);
      // The line starts where TextOut left the pen, so a wrong pen position shows up as different
      // pixels in the comparison below.
      c.LineTo(0, 0);  // from the pen's end
    }
    for (int y = 0; y < 24; ++y)
      ASSERT_TRUE(std::equal(kept->ScanLine(y), kept->ScanLine(y) + 80, fresh->ScanLine(y)))
          << "row " << y << " seed " << st.seed << " size " << st.size;
  }
}

}  // namespace
}  // namespace vortago

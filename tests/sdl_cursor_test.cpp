// The hand cursor's picture as the program embeds it, and refusal of damaged cursor data.
#include <gtest/gtest.h>

#include "platform/sdl/SdlCursor.h"
#include "resources/Resources.h"

using namespace vortago;

namespace {

// Lays out four 16-bit fields, low byte first (1024 becomes 0x00, 0x04), then pixelBytes bytes of
// 0x7F. The pixel length is given apart from w and h so that a case can make them disagree.
std::vector<uint8_t> CursorBytes(int w, int h, int hotX, int hotY, size_t pixelBytes) {
  std::vector<uint8_t> bytes;
  for (int v : {w, h, hotX, hotY}) {
    bytes.push_back(uint8_t(v));
    bytes.push_back(uint8_t(v >> 8));
  }
  bytes.resize(bytes.size() + pixelBytes, 0x7F);
  return bytes;
}

}  // namespace

TEST(SdlCursor, EmbeddedHandParses) {
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(FindResource("OB_HAND", bytes));
  CursorImage image;
  ASSERT_TRUE(ParseCursorImage(bytes, image));
  EXPECT_EQ(image.rgba.size(), size_t(image.width) * size_t(image.height) * 4);
}

TEST(SdlCursor, GoodPictureKeepsItsSizesAndPixels) {
  CursorImage image;
  ASSERT_TRUE(ParseCursorImage(CursorBytes(3, 2, 2, 1, 3 * 2 * 4), image));
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  EXPECT_EQ(image.hotX, 2);
  EXPECT_EQ(image.hotY, 1);
  EXPECT_EQ(image.rgba, std::vector<uint8_t>(24, 0x7F));
}

TEST(SdlCursor, DamagedPicturesAreRefused) {
  // Each row made by CursorBytes breaks one rule and keeps the others. "Too large" carries its
  // full 4 MiB of pixels, and "zero width" the 0 bytes its size asks for, so neither fails for its
  // length. A hot spot at 16 is one past the last column, 15.
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"short header", {32, 0, 32, 0, 1}},
      {"short pixels", CursorBytes(32, 32, 4, 4, 32 * 32 * 4 - 1)},
      {"zero width", CursorBytes(0, 32, 0, 0, 0)},
      {"too large", CursorBytes(1024, 1024, 1, 1, 1024 * 1024 * 4)},
      {"hot spot outside", CursorBytes(16, 16, 16, 3, 16 * 16 * 4)},
  };
  for (const auto& c : cases) {
    CursorImage image;
    EXPECT_FALSE(ParseCursorImage(c.bytes, image)) << c.what;
  }
}

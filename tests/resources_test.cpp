// The resources built into the program: nine sounds in their format and length, the hand cursor.
#include "resources/Resources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

using namespace vortago;

namespace {

// Assembles a little-endian number of up to four bytes, highest byte first: 11 2B in hex becomes
// 0x2B11, which is 11025. A read past the end throws from at() instead of returning garbage.
uint32_t Le(const std::vector<uint8_t>& b, std::size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b.at(at + i);
  return v;
}

// Stays all zero with riff false when the file has no RIFF/WAVE header, so a caller's checks fail
// on it.
struct WaveInfo {
  uint32_t format = 0, channels = 0, rate = 0, bits = 0, dataBytes = 0;
  bool riff = false;
};

// Walks the RIFF chunks of a wave file.
WaveInfo ReadWave(const std::vector<uint8_t>& b) {
  WaveInfo w;
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4))
    return w;
  // The RIFF size leaves out its own first 8 bytes, so missing or surplus bytes at the end of the
  // file make this false.
  w.riff = Le(b, 4, 4) + 8 == b.size();
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = Le(b, at + 4, 4);
    if (!std::memcmp(b.data() + at, "fmt ", 4)) {
      w.format = Le(b, at + 8, 2);
      w.channels = Le(b, at + 10, 2);
      w.rate = Le(b, at + 12, 4);
      w.bits = Le(b, at + 22, 2);
    } else if (!std::memcmp(b.data() + at, "data", 4)) {
      w.dataBytes = size;
    }
    // Chunks are padded to an even length and the pad byte is not in the size: a size of 5 moves
    // on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return w;
}

TEST(Resources, EachSoundHasItsFormatAndLength) {
  const double seconds[9] = {0.53, 5.63, 0.25, 2.85, 2.77, 5.86, 1.23, 0.67, 0.07};
  for (int n = 0; n < 9; ++n) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(FindResource("WAVE" + std::to_string(n), bytes)) << n;
    const WaveInfo w = ReadWave(bytes);
    EXPECT_TRUE(w.riff) << n;
    EXPECT_EQ(w.format, 1u) << n;  // PCM
    EXPECT_EQ(w.channels, 1u) << n;
    EXPECT_EQ(w.bits, 8u) << n;
    EXPECT_EQ(w.rate, 11025u) << n;
    // Mono 8-bit sound takes one byte per sample, so bytes divided by the rate give seconds.
    EXPECT_NEAR(w.dataBytes / 11025.0, seconds[n], seconds[n] * 0.01) << n;
  }
}

TEST(Resources, SoundsAreCleanAndModerate) {
  for (int n = 0; n < 9; ++n) {
    std::vector<uint8_t> b;
    ASSERT_TRUE(FindResource("WAVE" + std::to_string(n), b));
    // Relies on the plain 44-byte header: 12 bytes of RIFF, 24 of format chunk, 8 of data chunk
    // head, whose size field sits at 40.
    const std::size_t start = 44, end = start + Le(b, 40, 4);
    int lo = 255, hi = 0;
    for (std::size_t i = start; i < end; ++i)
      lo = std::min<int>(lo, b[i]), hi = std::max<int>(hi, b[i]);
    EXPECT_GT(lo, 10) << n;  // never at the rails
    EXPECT_LT(hi, 245) << n;
    EXPECT_GT(hi - lo, 60) << n;         // but clearly audible
    EXPECT_NEAR(b[start], 128, 2) << n;  // starts and ends at rest, so no click
    EXPECT_NEAR(b[end - 1], 128, 2) << n;
  }
}

TEST(Resources, HandCursorDecodes) {
  std::vector<uint8_t> b;
  ASSERT_TRUE(FindResource("OB_HAND", b));
  ASSERT_GE(b.size(), 8u);
  const uint32_t w = Le(b, 0, 2), h = Le(b, 2, 2), hx = Le(b, 4, 2), hy = Le(b, 6, 2);
  EXPECT_EQ(w, 32u);
  EXPECT_EQ(h, 32u);
  // Four 16-bit fields, then four bytes per pixel: 8 + 32 * 32 * 4 = 4104. The unchecked pixel
  // indexing below depends on this.
  ASSERT_EQ(b.size(), 8 + w * h * 4);
  ASSERT_LT(hx, w);
  ASSERT_LT(hy, h);
  auto px = [&](uint32_t x, uint32_t y) { return &b[8 + (y * w + x) * 4]; };
  int white = 0, black = 0;
  for (uint32_t i = 0; i < w * h; ++i) {
    const uint8_t* p = &b[8 + i * 4];
    // Only fully opaque pixels count, so soft edges are left out of both totals.
    if (p[3] == 255 && p[0] == 255 && p[1] == 255 && p[2] == 255) ++white;
    if (p[3] == 255 && p[0] == 0 && p[1] == 0 && p[2] == 0) ++black;
  }
  EXPECT_GT(white, 150);
  EXPECT_GT(black, 60);
  EXPECT_GT(px(hx, hy)[3], 0);        // the hot spot is on the fingertip
  EXPECT_EQ(px(hx, hy + 3)[0], 255);  // with the white finger just below it
  for (uint32_t y = 0; y < hy; ++y) EXPECT_LT(px(hx, y)[3], 128);  // and nothing above it
}

TEST(Resources, TheRunFoldersSoundFilesAreTheEmbeddedOnes) {
  for (int n = 0; n < 9; ++n) {
    std::vector<uint8_t> embedded;
    ASSERT_TRUE(FindResource("WAVE" + std::to_string(n), embedded));
    std::ifstream f(std::string(VORTAGO_RUN_DIR) + "sounds/wave" + std::to_string(n) + ".wav",
                    std::ios::binary);
    // A file that cannot be opened gives an empty vector, which fails the comparison with a
    // non-empty resource.
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(file, embedded) << n;
  }
}

TEST(Resources, UnknownNameIsNotFound) {
  std::vector<uint8_t> b{1, 2, 3};
  // The first number past the nine sounds, WAVE0 to WAVE8.
  EXPECT_FALSE(FindResource("WAVE9", b));
  EXPECT_FALSE(FindResource("", b));
}

}  // namespace

// The generated data files: the palette's named colours, every picture the game selects at the
// size its placement needs, roads meeting the tile edges as the road table says, frame pieces that
// agree where they overlap, the window's outside colour, and a tool that writes the same bytes
// twice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/Tables.h"
#include "graphics/Sprites.h"
#include "tests/FileUtil.h"
#include "tests/TestSupport.h"

namespace vortago {
using vortago::test::ReadAll;

namespace {

struct Rgb3 {
  int r, g, b;
  bool operator==(const Rgb3&) const = default;
};

// A picture decoded from its runs: palette index per pixel, -1 transparent.
struct Decoded {
  int w = 0, h = 0;
  std::vector<int> px;
  int at(int x, int y) const { return px[size_t(y * w + x)]; }
};

// Walks the runs of an 8-bit record; nothing when a run leaves the record or the picture.
std::optional<Decoded> Decode(const TSpriteImage* img) {
  if (!img || img->Format != 3 || img->Size < 20) return std::nullopt;
  Decoded d{int(img->Width), int(img->Height), {}};
  d.px.assign(size_t(d.w * d.h), -1);
  const auto* bytes = reinterpret_cast<const uint8_t*>(img);
  size_t pos = 20;
  int row = 0;
  for (uint32_t i = 0; i < img->RunCount; ++i) {
    if (pos + 3 > img->Size) return std::nullopt;
    const int x = bytes[pos], len = bytes[pos + 2];
    row += bytes[pos + 1];
    pos += 3;
    if (len < 1 || x + len > d.w || row >= d.h || pos + size_t(len) > img->Size)
      return std::nullopt;
    for (int j = 0; j < len; ++j) d.px[size_t(row * d.w + x + j)] = bytes[pos + size_t(j)];
    pos += size_t(len);
  }
  if (pos != img->Size) return std::nullopt;
  return d;
}

class AssetsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    pal = ReadAll(std::string(VORTAGO_RUN_DIR) + "kelvo.pal");
    std::ifstream f(std::string(VORTAGO_RUN_DIR) + "kelvo.spr", std::ios::binary);
    loaded = sheet.LoadFromFile(f);
  }
  static Rgb3 Color(int index) {
    const auto* p = reinterpret_cast<const uint8_t*>(pal.data()) + 4 * index;
    return {p[0], p[1], p[2]};
  }
  static Decoded Pic(int n) {
    auto d = Decode(sheet.Item(n));
    EXPECT_TRUE(d.has_value()) << "picture " << n;
    return d.value_or(Decoded{});
  }
  static bool IsGrass(Rgb3 c) { return c.g > c.r + 15 && c.g > c.b + 15; }

  static inline std::string pal;
  static inline TSprite sheet;
  static inline bool loaded = false;
};

TEST_F(AssetsTest, PaletteHoldsTheNamedColoursExactly) {
  ASSERT_EQ(pal.size(), 1024u);
  const Rgb3 named[] = {{0, 0, 0},    {255, 255, 255}, {192, 192, 192}, {128, 128, 128},
                        {65, 65, 65}, {255, 0, 0},     {255, 255, 0},   {0, 255, 255}};
  for (const Rgb3& c : named) {
    bool found = false;
    for (int i = 0; i < 256; ++i) found = found || Color(i) == c;
    EXPECT_TRUE(found) << c.r << "," << c.g << "," << c.b;
  }
}

TEST_F(AssetsTest, SheetLoadsWithEveryPictureTheGameSelects) {
  ASSERT_TRUE(loaded);
  EXPECT_GE(sheet.Count(), 107);
  EXPECT_EQ(sheet.Frames(), sheet.Count());
  EXPECT_EQ(sheet.Flags(), 0);
  for (int n = 0; n < 107; ++n) {
    if (n == 67 || n == 80 || n == 81 || n == 95) continue;
    const Decoded d = Pic(n);
    EXPECT_GT(d.w * d.h, 0) << n;
    EXPECT_TRUE(std::any_of(d.px.begin(), d.px.end(), [](int p) { return p >= 0; })) << n;
  }
}

// Sizes the drawing code relies on: exact where pieces are laid at steps or must cover an area,
// an upper bound where a picture only has to fit where it is put.
TEST_F(AssetsTest, PicturesHaveTheSizesOfTheirPlaces) {
  ASSERT_TRUE(loaded);
  struct Size {
    int first, last, w, h;
    bool exact;
  };
  const Size sizes[] = {
      {0, 31, 60, 60, false},  // cars, centred in the 60 x 60 box the paths place
      {32, 42, 80, 80, true},  // tiles and tile frame
      {43, 43, 2, 80, true},      {45, 45, 2, 80, true},    // road edges, one per 80-px row
      {44, 44, 84, 2, true},      {46, 46, 84, 2, true},    // board edges, one per column
      {47, 47, 4, 52, false},     {48, 61, 40, 52, false},  // pole and flags inside the tile
      {62, 65, 16, 61, true},     {88, 91, 16, 61, true},   // corners
      {66, 66, 30, 8, true},      {68, 69, 7, 30, true},     {92, 93, 16, 30, true},
      {70, 71, 90, 26, true},     {74, 74, 20, 26, true},   // status line
      {72, 73, 16, 15, true},     {75, 76, 10, 30, true},   // sound button, dashboard border
      {77, 77, 44, 20, true},     {78, 79, 16, 20, false},  // caption buttons
      {82, 82, 48, 8, true},      {83, 83, 30, 30, true},    {86, 86, 80, 30, true},
      {84, 84, 158, 97, false},   {85, 85, 148, 100, false}, {87, 87, 42, 20, false},
      {94, 94, 40, 40, true},     {96, 96, 12, 9, false},    {97, 97, 12, 9, false},
      {98, 98, 10, 18, false},    {102, 102, 10, 18, false}, {99, 99, 50, 60, false},
      {100, 100, 24, 24, true},   {101, 101, 50, 55, false}, {103, 103, 47, 25, true},
      {104, 106, 200, 240, true},
  };
  for (const Size& s : sizes)
    for (int n = s.first; n <= s.last; ++n) {
      const Decoded d = Pic(n);
      if (s.exact) {
        EXPECT_EQ(d.w, s.w) << n;
        EXPECT_EQ(d.h, s.h) << n;
      } else {
        EXPECT_LE(d.w, s.w) << n;
        EXPECT_LE(d.h, s.h) << n;
      }
    }
}

// Each car picture is one drawing turned by heading: centred on (30, 30), where the paths put the
// lane, and long along its heading (up for 0 and 8, across for 4 and 12).
TEST_F(AssetsTest, CarsAreCentredAndTurnWithTheirHeading) {
  ASSERT_TRUE(loaded);
  for (int n = 0; n < 32; ++n) {
    const Decoded d = Pic(n);
    double sx = 0, sy = 0, count = 0;
    int minX = d.w, maxX = -1, minY = d.h, maxY = -1;
    for (int y = 0; y < d.h; ++y)
      for (int x = 0; x < d.w; ++x)
        if (d.at(x, y) >= 0) {
          sx += x, sy += y, ++count;
          minX = std::min(minX, x), maxX = std::max(maxX, x);
          minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    ASSERT_GT(count, 0) << n;
    EXPECT_NEAR(sx / count, 29.5, 1.5) << n;
    EXPECT_NEAR(sy / count, 29.5, 1.5) << n;
    const int heading = n % 16, w = maxX - minX, h = maxY - minY;
    if (heading % 8 == 0) {
      EXPECT_GT(h, w + 10) << n;
    } else if (heading % 8 == 4) {
      EXPECT_GT(w, h + 10) << n;
    }
  }
}

// The road of every tile kind reaches exactly the sides the road table names, centred on the edge
// and equally wide everywhere: road across the middle 30 px of the edge, grass 24 px off centre.
TEST_F(AssetsTest, RoadsMeetTheTileEdgesWhereTheRoadTableSays) {
  ASSERT_TRUE(loaded);
  for (int kind = 1; kind <= 10; ++kind) {
    const Decoded d = Pic(31 + kind);
    ASSERT_EQ(d.w, 80);
    for (int side = 0; side < 4; ++side) {
      const bool road = TurnTab[kind][(side + 2) % 4] < 4;  // a car arriving through this side
      for (int off : {-14, -8, 0, 8, 14, -24, 24}) {
        const int along = 40 + off;
        const int x = side == 1 ? 77 : side == 3 ? 2 : along;  // just inside the bevel
        const int y = side == 0 ? 2 : side == 2 ? 77 : along;
        const bool expectRoad = road && std::abs(off) < 20;
        EXPECT_EQ(!IsGrass(Color(d.at(x, y))), expectRoad)
            << "kind " << kind << " side " << side << " offset " << off;
      }
    }
  }
}

// The panel and status texts take their colours from the plain tile: a light text colour at (0, 0)
// and a dark shadow at (48, 23).
TEST_F(AssetsTest, PlainTileGivesLightTextAndDarkShadowColours) {
  ASSERT_TRUE(loaded);
  const Decoded tile = Pic(32);
  auto luma = [](Rgb3 c) { return (c.r * 3 + c.g * 6 + c.b) / 10; };
  EXPECT_GT(luma(Color(tile.at(0, 0))), 180);
  EXPECT_LT(luma(Color(tile.at(48, 23))), 50);
}

// Pieces that the game lays over each other at the same place in different moments (the left road
// redraws its frame piece at x 9, the right road its piece at W - 16) must agree pixel for pixel.
TEST_F(AssetsTest, OverlappingFramePiecesAgree) {
  ASSERT_TRUE(loaded);
  const Decoded edgeL = Pic(68), frameL = Pic(92), edgeR = Pic(69), frameR = Pic(93);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 7; ++x) {
      EXPECT_EQ(edgeL.at(x, y), frameL.at(9 + x, y)) << x << "," << y;
      EXPECT_EQ(edgeR.at(x, y), frameR.at(x, y)) << x << "," << y;
    }
}

// Pictures that must cover what lies beneath them whole: the two settings pictures (drawn over
// each other), and the window frame's sides and corners (the frame reaches the outline).
TEST_F(AssetsTest, SettingsPicturesAndWindowFrameAreOpaque) {
  ASSERT_TRUE(loaded);
  for (int n : {72, 73, 88, 89, 90, 91, 92, 93}) {
    const Decoded d = Pic(n);
    int open = 0;
    for (int v : d.px) open += v < 0;
    EXPECT_EQ(open, 0) << "picture " << n;
  }
}

// The panel corners end in a rounded plate: the square ends of the bars must not show beyond it,
// the board shows through there.
TEST_F(AssetsTest, PanelCornersAreOpenBeyondTheirRoundedPlates) {
  ASSERT_TRUE(loaded);
  struct Case {
    int n;
    bool right, bottom;
  };
  for (const Case c : {Case{62, false, false}, Case{63, true, false}, Case{64, false, true},
                       Case{65, true, true}}) {
    const Decoded d = Pic(c.n);
    ASSERT_EQ(d.w, 16) << c.n;
    const int x = c.right ? d.w - 1 : 0, y = c.bottom ? d.h - 1 : 0;
    EXPECT_LT(d.at(x, y), 0) << c.n;
    EXPECT_GE(d.at(8, c.bottom ? d.h - 8 : 8), 0) << c.n;
  }
}

// The window's outline leaves out everything of the colour at (0, 0), which the top-left frame
// corner puts there: that colour must appear only in the outer corners of the four frame corners.
TEST_F(AssetsTest, OutsideColourOnlyRoundsTheWindowCorners) {
  ASSERT_TRUE(loaded);
  const Decoded corner = Pic(88);
  ASSERT_GE(corner.at(0, 0), 0);
  const Rgb3 outside = Color(corner.at(0, 0));
  for (int n = 0; n < 107; ++n) {
    const auto d = Decode(sheet.Item(n));
    if (!d) continue;
    const bool frameCorner = n >= 88 && n <= 91;
    for (int y = 0; y < d->h; ++y)
      for (int x = 0; x < d->w; ++x) {
        if (d->at(x, y) < 0 || !(Color(d->at(x, y)) == outside)) continue;
        const int dx = std::min(x, d->w - 1 - x), dy = std::min(y, d->h - 1 - y);
        EXPECT_TRUE(frameCorner && dx < 6 && dy < 6) << "picture " << n << " at " << x << "," << y;
      }
  }
}

std::filesystem::path ToolPath() {
  std::array<char, 4096> buf{};
  const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  const std::filesystem::path self(std::string(buf.data(), n > 0 ? size_t(n) : 0));
  return self.parent_path() / ".." / "tools" / "assetgen" / "assetgen";
}

TEST(AssetGenTool, WritesTheSameBytesOnEveryRun) {
  const auto tool = ToolPath();
  ASSERT_TRUE(std::filesystem::exists(tool)) << tool;
  test::TempDir a, b;
  ASSERT_EQ(std::system((tool.string() + " " + a.str()).c_str()), 0);
  ASSERT_EQ(std::system((tool.string() + " " + b.str()).c_str()), 0);
  for (const char* name : {"kelvo.pal", "kelvo.spr"}) {
    const std::string first = ReadAll(a.str() + name);
    EXPECT_FALSE(first.empty()) << name;
    EXPECT_EQ(first, ReadAll(b.str() + name)) << name;
    EXPECT_EQ(first, ReadAll(std::string(VORTAGO_RUN_DIR) + name)) << name;
  }
}

// Without a folder, or with one that cannot be written, the tool fails (and the build with it).
TEST(AssetGenTool, FailsWithoutAWritableFolder) {
  const auto tool = ToolPath();
  ASSERT_TRUE(std::filesystem::exists(tool));
  for (const char* args : {"", " /nonexistent-vortago-dir"})
    EXPECT_NE(std::system((tool.string() + args + " > /dev/null 2>&1").c_str()), 0) << args;
}

}  // namespace
}  // namespace vortago

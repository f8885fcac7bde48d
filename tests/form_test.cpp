// The main window's frame: window size on small screens, menu layout, the menu hit test, the rim
// drag rule, the font size choice, start-up and shutdown.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "tests/MidiFiles.h"
#include "tests/TestSupport.h"

using namespace vortago;
using vortago::test::CaseName;
using vortago::test::GameFixture;

namespace {

// The first line is the screen and the board asked for; the second is the window, its position and
// the board that is left after cutting.
struct SizeCase {
  int screenW, screenH, cols, rows;
  int winW, winH, left, top, cutCols, cutRows;
  // Built from the inputs alone, so two cases with the same screen and board would get the same
  // test name, which GoogleTest does not accept.
  std::string Name() const {
    return "Screen" + std::to_string(screenW) + "x" + std::to_string(screenH) + "Board" +
           std::to_string(cols) + "x" + std::to_string(rows);
  }
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.Name(); }

class WindowSize : public testing::TestWithParam<SizeCase> {};

// The form is built without its start-up, since SetNewSize needs only the platform and the board's
// size. It may lower Cols and Rows, so they are checked as results too.
TEST_P(WindowSize, FollowsTheBoardAndCutsItToTheScreen) {
  const SizeCase& c = GetParam();
  HeadlessPlatform plat(c.screenW, c.screenH);
  TForm1 form(plat, "/game/vortago");
  form.Game.Cols = c.cols;
  form.Game.Rows = c.rows;
  form.SetNewSize();
  EXPECT_EQ(form.WinW, c.winW);
  EXPECT_EQ(form.WinH, c.winH);
  EXPECT_EQ(form.Game.Cols, c.cutCols);
  EXPECT_EQ(form.Game.Rows, c.cutRows);
  EXPECT_EQ(plat.bounds.left, c.left);
  EXPECT_EQ(plat.bounds.top, c.top);
  EXPECT_EQ(plat.bounds.width, c.winW);
  EXPECT_EQ(plat.bounds.height, c.winH);
}

// The uncut window is (cols + 2) * 80 wide and rows * 80 + 128 high: 8 x 6 gives 800 x 608. A side
// more than 20 pixels over the screen is cut and the board follows: at 779 x 587 the window is 779
// x 597, leaving 779 / 80 - 2 = 7 columns and (597 - 128) / 80 = 5 rows. The left edge is half the
// difference and may be negative; the top never goes below 0.
INSTANTIATE_TEST_SUITE_P(
    Screens, WindowSize,
    testing::Values(
        // level 1 on 1024 x 768: centred
        SizeCase{1024, 768, 8, 6, 800, 608, 112, 80, 8, 6},
        // 11 x 8 on 800 x 600: width cut to the screen, height to the screen plus 10, top 0
        SizeCase{800, 600, 11, 8, 800, 610, 0, 0, 8, 6},
        // the largest board on 1024 x 768 fits
        SizeCase{1024, 768, 11, 8, 1040, 768, -8, 0, 11, 8},
        // exactly 20 pixels narrower and lower than the board: still the whole board
        SizeCase{780, 588, 8, 6, 800, 608, -10, 0, 8, 6},
        // 21 pixels narrower: cut; the left edge rounds towards zero
        SizeCase{779, 587, 8, 6, 779, 597, 0, 0, 7, 5},
        SizeCase{781, 768, 8, 6, 800, 608, -9, 80, 8, 6}),
    CaseName<SizeCase>);

TEST(MenuLayout, ElevenItemsAroundTheBottomAndTheTopRightCorner) {
  HeadlessPlatform plat(1024, 768);
  TForm1 form(plat, "/game/vortago");
  // Values other than zero, so that the reset checked at the end is seen to come from SetNewSize.
  form.Game.SlideDX = 60;
  form.Game.SlideDY = -20;
  form.SetNewSize();  // 800 x 608: C = 200
  // Each row is left, top, right, bottom. Items count from 1, so entry 0 is only a filler.
  const int expected[12][4] = {{},
                               {200, 536, 280, 556},
                               {200, 556, 280, 576},
                               {200, 576, 280, 596},
                               {520, 536, 600, 556},
                               {520, 556, 600, 576},
                               {520, 576, 600, 596},
                               {750, 0, 766, 20},
                               {766, 0, 782, 20},
                               {206, 513, 222, 528},
                               {286, 536, 306, 556},
                               {358, 536, 378, 556}};
  for (int i = 1; i <= 11; ++i) {
    const TMenuRect& r = form.MenuRect[i];
    EXPECT_EQ((std::vector<int>{r.Left, r.Top, r.Right, r.Bottom}),
              (std::vector<int>(expected[i], expected[i] + 4)))
        << "item " << i;
  }
  EXPECT_EQ(form.Game.SlideDX, 0);
  EXPECT_EQ(form.Game.SlideDY, 0);
}

// A point on an edge is outside: x = 200 and x = 280 both miss item 1, and x = 766, shared by
// items 7 and 8, belongs to neither. 0 means no item.
TEST(GetInd, IsStrictAndTakesTheFirstItem) {
  HeadlessPlatform plat(1024, 768);
  TForm1 form(plat, "/game/vortago");
  form.SetNewSize();
  struct {
    int x, y, item;
  } cases[] = {
      {240, 546, 1}, {201, 537, 1}, {200, 546, 0}, {280, 546, 0},
      {240, 536, 0}, {240, 556, 0},  // the border between Start and Save belongs to neither
      {240, 557, 2}, {760, 10, 7},  {766, 10, 0},  {770, 10, 8},
      {400, 300, 0}, {-5, -5, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(form.GetInd(c.x, c.y), c.item) << c.x << "," << c.y;
}

// On the 800 x 608 window the rim is x below 16 or above 784 and y below 8 or above 600. Menu
// items go first, so (770, 5) and (760, 5) stay clickable although they lie on the rim, while
// (740, 5) beside them drags.
TEST(RimDrag, OnlyOutsidePlayAndNeverOnAMenuItem) {
  HeadlessPlatform plat(1024, 768);
  TForm1 form(plat, "/game/vortago");
  form.SetNewSize();  // 800 x 608 at (112, 80)
  form.Rejim = rjAbout;
  struct {
    int x, y;
    bool caption;
  } cases[] = {
      {0, 300, true},   {15, 300, true},   {16, 300, false}, {784, 300, false},
      {785, 300, true}, {400, 7, true},    {400, 8, false},  {400, 600, false},
      {400, 601, true}, {400, 300, false}, {770, 5, false},  // close button on the rim
      {760, 5, false},                                       // minimise button
      {740, 5, true},
  };
  for (const auto& c : cases) EXPECT_EQ(form.IsCaption(c.x, c.y), c.caption) << c.x << "," << c.y;

  // The platform asks with screen coordinates.
  EXPECT_TRUE(form.WMNCHitTest(112 + 5, 80 + 300));
  // With the window at (112, 80) this is the inner point (400, 300); read as window coordinates it
  // would be (512, 380).
  EXPECT_FALSE(form.WMNCHitTest(112 + 400, 80 + 300));

  // The comma operator sets the mode before IsCaption reads it, so each pass tests its own mode.
  for (TRejim mode : {rjPause, rjHelp, rjGameOver, rjLevelDone, rjSettings, rjIdle})
    EXPECT_TRUE((form.Rejim = mode, form.IsCaption(5, 300))) << mode;
  // During play the mouse belongs to the game, so the same rim point must not move the window.
  form.Rejim = rjPlay;
  EXPECT_FALSE(form.IsCaption(5, 300));
  EXPECT_FALSE(form.WMNCHitTest(112 + 5, 80 + 300));
}

TEST(SetFSize, PicksTheFirstSizeWithAnAOf14To16PixelsElseNine) {
  GameFixture g;
  TForm1& form = *g.form;
  // The form has not gone through its start-up here, so the test supplies the surface whose canvas
  // measures the text.
  form.Surface = std::make_unique<TDrawSurface>();
  form.Surface->SetWidth(100);
  form.Surface->SetHeight(100);
  form.Surface->SetPixelFormat(pf8bit);
  TCanvas& canvas = form.Surface->GetCanvas();
  int expected = 9;
  // Counting down and overwriting leaves the smallest fitting size, which is the first one met
  // when counting up from 7. If none fits, the 9 set above remains.
  for (int size = 16; size >= 7; --size) {
    canvas.Font.Size = size;
    const int h = canvas.TextHeight("A");
    if (h >= 14 && h <= 16) expected = size;
  }
  // Starts from a size other than the expected 9, so a call that did nothing would be noticed.
  form.FontSize = 12;
  form.SetFSize();
  EXPECT_EQ(form.FontSize, expected);
  EXPECT_EQ(canvas.Font.Size, expected);
  // With the stock sans-serif face 9 pt is the first size with an "A" 14 pixels high.
  EXPECT_EQ(form.FontSize, 9);
}

// With no surface there is no canvas to measure on, so the call must return before touching one.
TEST(SetFSize, WithoutASurfaceLeavesTheSize) {
  HeadlessPlatform plat;
  TForm1 form(plat, "/game/vortago");
  form.FontSize = 11;
  form.SetFSize();
  EXPECT_EQ(form.FontSize, 11);
}

// The window is the same 800 x 608 at (112, 80) as for level 1 in the WindowSize cases.
TEST(FormCreate, BuildsLevelOneBehindTheAboutPanel) {
  GameFixture g;
  TForm1& form = g.Create();
  EXPECT_TRUE(form.Created);
  EXPECT_EQ(form.ProgramDir, g.dir.str());
  EXPECT_EQ(form.Rejim, rjAbout);
  EXPECT_EQ(form.Game.Level, 1);
  EXPECT_EQ(form.Game.Speed, 2);
  EXPECT_EQ(form.SelSlot, 1);
  EXPECT_TRUE(g.plat.timerEnabled);
  EXPECT_EQ(g.plat.bounds.left, 112);
  EXPECT_EQ(g.plat.bounds.top, 80);
  EXPECT_EQ(g.plat.bounds.width, 800);
  EXPECT_EQ(g.plat.bounds.height, 608);
  EXPECT_GE(g.plat.regionSets, 1);
  ASSERT_TRUE(form.Surface);
  // The 20 extra pixels match the excess up to which a board is left uncut.
  EXPECT_EQ(form.Surface->Width(), 1024 + 20);
  EXPECT_EQ(form.Surface->Height(), 768 + 20);
  ASSERT_TRUE(form.TileStrip);
  EXPECT_EQ(form.TileStrip->Width(), 800);
  EXPECT_EQ(form.TileStrip->Height(), 80);
  EXPECT_EQ(form.GreyColor, RGB(65, 65, 65));
  EXPECT_TRUE(form.MixerOpen);
  EXPECT_EQ(form.SoundOn, 1);
}

// The file is opened in all three cases, even with music off. Any stored digit but 1 then stops
// it, so 7 stops it just as 0 does, yet 7 is kept in MusicOn as read.
TEST(FormCreate, FirstPieceOfMusicStartsBeforeTheSettingsAreReadAndStopsWhenMusicIsOff) {
  struct Case {
    const char* stored;  // the settings' last three digits: music, sound, rotation
    int music;
    int stops;
  };
  for (Case c : {Case{"111", 1, 0}, Case{"011", 0, 1}, Case{"711", 7, 1}}) {
    GameFixture g;
    vortago::test::WriteMidi(g.dir.path / "tune.mid");
    g.plat.settings["keyboard set\\presets\\Key flags"] =
        std::string("{Vortago key presets: arrows, mouse; ") + c.stored + "}";
    TForm1& form = g.Create();
    EXPECT_EQ(g.plat.audio.musicOpened, (std::vector<std::string>{g.dir.str() + "tune.mid"}));
    EXPECT_EQ(form.MusicOn, c.music) << c.stored;  // the stored setting governs the next piece
    EXPECT_EQ(g.plat.audio.musicStops, c.stops) << c.stored;
  }
}

TEST(FormCreate, TheBoardFollowsTheClockSeed) {
  auto board = [](uint64_t seed) {
    GameFixture g;
    // The seed has to be in place before Create, which lays the board.
    g.plat.seed = seed;
    TForm1& form = g.Create();
    std::vector<int> kinds;
    for (int x = 0; x <= form.Game.Cols + 1; ++x)
      for (int y = 1; y <= form.Game.Rows; ++y) kinds.push_back(form.Game.MasAt(x, y)->Kind);
    return kinds;
  };
  // Equal seeds must give equal boards in two separate forms, so nothing but the seed may
  // influence the layout.
  EXPECT_EQ(board(77), board(77));
  EXPECT_NE(board(77), board(78));
}

// 640 + 20 and 480 + 20 fall short of the minimum, so 800 x 610 is used. The form also opens in
// the too-small mode and not with the about panel.
TEST(FormCreate, SurfaceCoversAtLeast800By610OnASmallScreen) {
  GameFixture g(640, 480);
  TForm1& form = g.Create();
  EXPECT_EQ(form.Surface->Width(), 800);
  EXPECT_EQ(form.Surface->Height(), 610);
  EXPECT_EQ(form.Rejim, rjScreenTooSmall);
}

// A board is left uncut up to the screen plus 20 pixels: on these screens the level opens a
// window wider (or higher) than the screen, and the surface must cover all of it, so that the
// right road column and the bottom bar are drawn.
TEST(FormCreate, SurfaceCoversTheLargestUncutWindow) {
  // Each window just fits the tolerance: 1040 x 768 is exactly 1020 + 20 by 748 + 20, and 960 is
  // within 943 + 20.
  const struct {
    int w, h, level, cols, rows;
  } cases[] = {
      {1020, 748, 9, 11, 8},  // 1040 x 768
      {943, 700, 6, 10, 6},   // 960 wide
      {863, 600, 5, 9, 6},    // 880 wide
      {1024, 750, 9, 11, 8},  // 768 high
  };
  for (const auto& k : cases) {
    GameFixture g(k.w, k.h);
    TForm1& form = g.Create();
    form.NewGame(k.level);
    // If the board had been cut, the size checks below would pass without testing the widest
    // window.
    ASSERT_EQ(form.Game.Cols, k.cols) << k.w << "x" << k.h;
    ASSERT_EQ(form.Game.Rows, k.rows) << k.w << "x" << k.h;
    EXPECT_GE(form.Surface->Width(), form.WinW) << k.w << "x" << k.h;
    EXPECT_GE(form.Surface->Height(), form.WinH) << k.w << "x" << k.h;
    TCanvas& canvas = form.Surface->GetCanvas();
    // Half a tile in from the right edge is the middle of the road column; black there would mean
    // it was never drawn.
    EXPECT_NE(canvas.GetPixel(form.WinW - 40, form.WinH / 2), clBlack) << k.w << "x" << k.h;
    EXPECT_NE(canvas.GetPixel(form.WinW / 2, form.WinH - 4), clBlack) << k.w << "x" << k.h;
  }
}

TEST(FormCreate, NoWaveDeviceSwitchesSoundOffWithoutOpeningTheMixer) {
  GameFixture g;
  // Set before Create, because the sound devices are looked at during start-up.
  g.plat.audio.waveDevices = 0;
  TForm1& form = g.Create();
  EXPECT_EQ(form.SoundOn, 0);
  EXPECT_FALSE(form.MixerOpen);
  EXPECT_FALSE(g.plat.audio.mixerOpen);
}

TEST(FormCreate, RunsWithoutDataFiles) {
  GameFixture g(1024, 768, /*withData=*/false);
  TForm1& form = g.Create();
  EXPECT_TRUE(form.Created);
  g.Ticks(5);
  // Every tick presents one frame, even with no pictures loaded.
  EXPECT_EQ(g.plat.presents, 5);
}

// The surface is 1044 x 788 here, but only the window's 800 x 608 may reach the screen.
TEST(FormPaint, PresentsTheWindowSizedPartOfTheSurface) {
  GameFixture g;
  g.Create();
  g.Ticks(1);
  EXPECT_EQ(g.plat.frameWidth, 800);
  EXPECT_EQ(g.plat.frameHeight, 608);
}

TEST(FormDestroy, RunsOnceAndSilencesLaterEvents) {
  GameFixture g;
  TForm1& form = g.Create();
  // Music has to be playing for the shutdown to have something to stop.
  g.plat.audio.musicMode = AudioSystem::MusicMode::Playing;
  form.FormDestroy();
  EXPECT_TRUE(form.Destroyed);
  EXPECT_EQ(g.plat.audio.musicStops, 1);
  EXPECT_FALSE(g.plat.settings.empty());  // the options were written
  EXPECT_FALSE(g.plat.audio.freedSlots.empty());
  EXPECT_FALSE(form.Surface);
  EXPECT_FALSE(form.SpriteSheet);
  // Copies taken after the first shutdown; OnClose must add nothing to them, or resources would be
  // released twice.
  const auto calls = g.plat.calls;
  const auto freed = g.plat.audio.freedSlots;
  form.OnClose();
  EXPECT_EQ(g.plat.calls, calls);
  EXPECT_EQ(g.plat.audio.freedSlots, freed);
  // These calls have no checks of their own: the surface is gone, so a handler that still used it
  // would crash the test.
  g.Ticks(3);  // the timer may still fire once more: nothing is drawn
  form.OnMouseDown(MouseButton::Left, 0, 400, 300);
  form.OnKeyDown(VK_ESCAPE, 0);
  form.FormPaint();
}

}  // namespace

namespace {

// Padding only lengthens: a text already as long as the width, or longer, comes back whole, and so
// does any text with a negative width.
TEST(Helpers, PADR) {
  EXPECT_EQ(TForm1::PADR("ab", 5, '.'), "ab...");
  EXPECT_EQ(TForm1::PADR("abc", 3, '.'), "abc");
  EXPECT_EQ(TForm1::PADR("abcdef", 3, '.'), "abcdef");
  EXPECT_EQ(TForm1::PADR("", 2, ' '), "  ");
  EXPECT_EQ(TForm1::PADR("x", -4, ' '), "x");
}

// The argument is the new direction minus the old, of four. Left (3) to up (0) gives -3 but is a
// clockwise quarter turn, hence 1; up to left gives 3 and -1. Only these two wrap round; the
// others keep their plain sign.
TEST(Helpers, SignOfATurnBetweenHeadings) {
  const int expected[7] = {1, -1, -1, 0, 1, 1, -1};  // d = -3 .. 3
  for (int d = -3; d <= 3; ++d) EXPECT_EQ(TGame::Sign(d), expected[d + 3]) << d;
}

// Both kinds of slash count, whichever comes last, and it is kept in the result. Without one the
// result is empty.
TEST(Helpers, PATHKeepsUpToTheLastSeparator) {
  EXPECT_EQ(TForm1::PATH("C:\\Games\\Vortago\\kelvo.exe"), "C:\\Games\\Vortago\\");
  EXPECT_EQ(TForm1::PATH("/usr/games/vortago"), "/usr/games/");
  EXPECT_EQ(TForm1::PATH("C:\\mixed/dir\\game"), "C:\\mixed/dir\\");
  EXPECT_EQ(TForm1::PATH("/games/dir/"), "/games/dir/");
  EXPECT_EQ(TForm1::PATH("/vortago"), "/");
  EXPECT_EQ(TForm1::PATH("vortago"), "");
}

// Exact halves go to the even neighbour: 2.5 to 2, but 1.5 to 2 as well. 0.49999999999999994
// catches an implementation that adds 0.5 and cuts, since that sum rounds up to 1.0. Values beyond
// 32 bits stop at the limits.
TEST(Helpers, RoundHalfEven) {
  struct {
    double v;
    int32_t r;
  } cases[] = {
      {0.5, 0},
      {1.5, 2},
      {2.5, 2},
      {-0.5, 0},
      {-1.5, -2},
      {-2.5, -2},
      {2.4999, 2},
      {2.5001, 3},
      {31.5, 32},
      {123.4, 123},
      {61.7, 62},
      {-7.6, -8},
      {0.49999999999999994, 0},
      {double(123.5f), 124},
      {double(2.5f), 2},
      {1e12, INT32_MAX},
      {-1e12, INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.v), c.r) << c.v;
  // NaN compares false with everything, so range checks alone would not catch it; it must give 0.
  EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
}

}  // namespace

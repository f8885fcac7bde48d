// The status display: texts and their colours, flag icons, the dial and the blinking stop sign.
#include "UiTestSupport.h"
#include "tests/TestSupport.h"

using namespace vortago;
using vortago::test::GameFixture;
using vortago::test::UiFixture;

namespace {

class StatusTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    form.Rejim = rjPlay;
    form.Game.Level = 3;
    form.Game.Score = 120;
    form.Game.Fuel = 500;
  }
  // Paints the window plain green and forgets the recorded sprite calls first, so a test can draw
  // several times and count only what the last call left. Green that remains marks a place where
  // nothing was drawn.
  void Draw() {
    canvas().Brush.Style = TBrushStyle::bsSolid;
    canvas().Brush.Color = RGB(0, 128, 0);
    canvas().FillRect({0, 0, 800, 608});
    sprites->calls.clear();
    form.DrawInWin(21);
  }
  // Pixels of colour c in the status text row between window x0 and x1.
  int InTextRow(TColor c, int x0, int x1) { return CountColour(c, x0, 513, x1, 530); }
  // C is 400 in the 800-pixel window, so the score starts at 400 - 45 = 355 and the fuel at 400 +
  // 47 = 447. The ranges do not overlap, which keeps the two counts apart.
  static constexpr int kScoreX0 = 355, kScoreX1 = 445;  // "Очки: ..." at C - 45
  static constexpr int kFuelX0 = 447, kFuelX1 = 540;    // "Топл.: ..." at C + 47
};

}  // namespace

TEST_F(StatusTest, ScoreIsRedOnlyBelowZero) {
  if (!TextRenders()) GTEST_SKIP() << "no font renderer";
  for (auto [score, red] : {std::pair{-5, true}, {0, false}, {40, false}}) {
    form.Game.Score = score;
    Draw();
    EXPECT_EQ(InTextRow(clRed, kScoreX0, kScoreX1) > 0, red) << score;
    EXPECT_EQ(InTextRow(form.TileColorA, kScoreX0, kScoreX1) > 0, !red) << score;
  }
}

TEST_F(StatusTest, FuelIsRedBelowOneHundredBeforeRounding) {
  if (!TextRenders()) GTEST_SKIP() << "no font renderer";
  // 99.6 would round to 100 but must still be red, so the limit applies to the unrounded value;
  // exactly 100 is not red.
  for (auto [fuel, red] : {std::pair{99.6f, true}, {100.0f, false}, {12.0f, true}}) {
    form.Game.Fuel = fuel;
    Draw();
    EXPECT_EQ(InTextRow(clRed, kFuelX0, kFuelX1) > 0, red) << fuel;
    EXPECT_EQ(InTextRow(form.TileColorA, kFuelX0, kFuelX1) > 0, !red) << fuel;
  }
}

TEST_F(StatusTest, FuelFigureStandsOnBlackAndTheFlagAreaIsGrey) {
  Draw();
  EXPECT_GT(CountColour(clBlack, kFuelX0, 513, kFuelX1, 530), 0);
  EXPECT_EQ(CountColour(clBlack, kScoreX0, 513, kScoreX1 - 10, 530), 0);
  EXPECT_EQ(Pixel(285, 561), Shown(form.GreyColor));
  EXPECT_EQ(Pixel(511, 597), Shown(form.GreyColor));
  // Pieces 20 pixels wide from x 270 to 510 make (510 - 270) / 20 + 1 = 13, and the right end
  // follows directly at 530.
  EXPECT_EQ(CallsOf(SprStatusBack).size(), 13u);
  EXPECT_TRUE(Drew(SprStatusBack, 270, 508));
  EXPECT_TRUE(Drew(SprStatusBack, 510, 508));
  EXPECT_TRUE(Drew(SprStatusRight, 530, 508));
}

// With the real pictures: the status line drawn over a longer one must look exactly like the
// same values drawn on a fresh background (no stale digit, no piece of an old one).
TEST(StatusRedraw, ShorterFiguresLeaveNothingBehind) {
  struct Values {
    int level, score;
    float fuel;
  };
  // The figures get shorter, so old pixels could stick out: 1000.3 to 999.4 drops a digit, and
  // 100.0 to 99.4 also crosses the limit for red.
  const struct {
    Values before, after;
  } cases[] = {
      {{1, 0, 1000.3f}, {1, 0, 999.4f}},
      {{1, 0, 100.0f}, {1, 0, 99.4f}},
      {{20, 999999, 99999.0f}, {1, -5, 0.0f}},
      {{13, -99999, 10000.0f}, {9, 7, 8.0f}},
  };
  GameFixture g;
  TForm1& form = g.Create();
  if (form.Surface->GetCanvas().TextWidth("W") == 0) GTEST_SKIP() << "no font renderer";
  form.NewGame(1);
  const int c = form.WinW / 2, h = form.WinH;
  auto show = [&](const Values& v) {
    form.Game.Level = v.level;
    form.Game.Score = v.score;
    form.Game.Fuel = v.fuel;
    form.DrawInWin(21);
  };
  auto statusLine = [&] {
    std::vector<TColor> pixels;
    for (int y = h - 100; y < h - 74; ++y)
      for (int x = c - 220; x < c + 220; ++x)
        pixels.push_back(form.Surface->GetCanvas().GetPixel(x, y));
    return pixels;
  };
  for (const auto& k : cases) {
    form.DrawFon();
    show(k.after);
    const auto fresh = statusLine();
    form.DrawFon();
    // The longer values are drawn first and the shorter ones straight over them; a DrawFon between
    // the two would wipe out the leftovers this test looks for.
    show(k.before);
    show(k.after);
    EXPECT_EQ(statusLine(), fresh) << k.before.fuel << " -> " << k.after.fuel;
  }
}

TEST_F(StatusTest, FlagIconsCloseUpWhenThereAreMany) {
  struct Case {
    // The expected steps equal 210 / flags rounded down, at most 10: 22 flags give 9 and 30 give
    // 7, which puts the last of 30 icons at 290 + 7 * 29 = 493.
    int flags, step;
  } cases[] = {{1, 10}, {21, 10}, {22, 9}, {30, 7}};
  for (const Case& k : cases) {
    form.Game.FlagsLeft[1] = k.flags;
    form.Game.FlagsLeft[2] = k.flags;
    Draw();
    const auto first = CallsOf(SprFlagIcon1);
    const auto second = CallsOf(SprFlagIcon2);
    // These checks are fatal because first[0] and back() below are undefined on an empty list.
    ASSERT_EQ(int(first.size()), k.flags);
    ASSERT_EQ(int(second.size()), k.flags);
    EXPECT_EQ(first[0].x, 290);
    EXPECT_EQ(first.back().x, 290 + k.step * (k.flags - 1)) << k.flags;
    EXPECT_EQ(first[0].y, 580);
    EXPECT_EQ(second.back().x, 290 + k.step * (k.flags - 1)) << k.flags;
    EXPECT_EQ(second[0].y, 562);
  }
}

TEST_F(StatusTest, CarWithAllFlagsIsToldToGoHome) {
  if (!TextRenders()) GTEST_SKIP() << "no font renderer";
  form.Game.FlagsLeft[1] = 0;
  form.Game.FlagsLeft[2] = 0;
  form.Game.Car[1].Heading = 2;  // on the board; the second car is not
  Draw();
  EXPECT_GT(CountColour(clYellow, 290, 578, 500, 598), 0);
  // Zero flags left is not enough: car 2 gets its text only once it is on the board, as with
  // Heading 0 below.
  EXPECT_EQ(CountColour(clAqua, 290, 561, 500, 577), 0);
  form.Game.Car[2].Heading = 0;
  Draw();
  EXPECT_GT(CountColour(clAqua, 290, 561, 500, 577), 0);
  form.Game.FlagsLeft[1] = -1;  // only a count of exactly zero sends the car home
  Draw();
  EXPECT_EQ(CountColour(clYellow, 290, 578, 500, 598), 0);
}

TEST_F(StatusTest, StopSignBlinksOnPositiveMultiplesOfFour) {
  form.Game.Car[1] = TCar{0, 0, 3, 2, 0, 0, 0, 0, 0};
  // Zero is a multiple of four too, but must show nothing.
  for (auto [time, shown] : {std::pair{0, false}, {1, false}, {4, true}, {6, false}, {8, true}}) {
    form.Game.Car[1].StopTime = uint8_t(time);
    Draw();
    EXPECT_EQ(Drew(SprStop, 270, 128), shown) << time;
  }
}

TEST_F(StatusTest, GameOverKeepsTheTextsButNotTheDialButtonsOrFlags) {
  form.Game.FlagsLeft[1] = 3;
  form.Game.Car[1].StopTime = 4;
  form.Rejim = rjGameOver;
  Draw();
  EXPECT_TRUE(CallsOf(SprDial).empty());
  EXPECT_TRUE(CallsOf(SprFlagIcon1).empty());
  EXPECT_EQ(CallsOf(SprStop).size(), 1u);
  EXPECT_EQ(Pixel(400 - 68, 608 - 57), Shown(RGB(0, 128, 0)));  // no needle
  form.Rejim = rjPlay;
  Draw();
  EXPECT_TRUE(Drew(SprDial, 309, 536));
  EXPECT_EQ(CallsOf(SprFlagIcon1).size(), 3u);
}

TEST_F(StatusTest, NeedleFollowsTheSpeed) {
  struct Case {
    // The dial is drawn at (309, 536) and its pivot is at (23, 22) in the picture, so at (332,
    // 558) in the window. Speed 3 is checked 7 pixels straight above it, speed 1 to the right and
    // speed 5 to the left, since a lower Speed means a faster game.
    int speed, x, y;  // a pixel on the needle, relative to (C, H)
  } cases[] = {{3, -68, -57}, {1, -64, -51}, {5, -76, -52}};
  for (const Case& k : cases) {
    form.Game.Speed = k.speed;
    Draw();
    EXPECT_EQ(Pixel(400 + k.x, 608 + k.y), Shown(clRed)) << k.speed;
  }
  form.Game.Speed = 0;
  Draw();
  EXPECT_EQ(CountColour(clRed, 300, 536, 360, 560), 0);
}

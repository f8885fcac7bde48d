// The menu bar: item pictures and their states, hover, the delayed tooltip and the cursor.
#include "UiTestSupport.h"
#include "tests/TestSupport.h"
#include "ui/Texts.h"

using namespace vortago;
using vortago::test::GameFixture;
using vortago::test::UiFixture;

namespace {

// Tests how the menu follows the mouse and what each item state draws. The fixture fixes five item
// rectangles and the window's place on the screen; hover tests then move a pretend mouse, run
// hover steps and read back the form's states, its hint timer and the platform's tooltip and
// cursor. Drawing tests skip the mouse: they set a state, call DrawMenu and inspect recorded
// sprite calls or canvas pixels. State -1 is a disabled item, 0 normal, 1 hovered, 2 pressed. The
// last test builds a whole game instead, since it compares real pictures.
class MenuTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    plat.bounds = {112, 80, 800, 608};
    form.MenuRect[1] = {200, 536, 280, 556};  // Start
    form.MenuRect[2] = {200, 558, 280, 578};  // Save
    form.MenuRect[7] = {750, 0, 766, 20};     // minimise
    form.MenuRect[8] = {766, 0, 782, 20};     // close
    form.MenuRect[9] = {206, 513, 222, 528};  // settings
  }
  // Puts the mouse at window pixel (x, y) and runs n hover steps.
  void HoverAt(int x, int y, int n = 1) {
    // The platform holds the mouse in screen pixels and the rectangles are in window pixels, so
    // the corner set in SetUp is added: (770, 10) becomes (882, 90). The two places must change
    // together.
    plat.mouse = {112 + x, 80 + y};
    for (int i = 0; i < n; ++i) form.UpdateMenuHover();
  }
  void Leave(int n = 1) { HoverAt(400, 300, n); }
};

}  // namespace

TEST_F(MenuTest, TooltipShowsAtCountTenBelowTheItemAndGoesAtTwentyFive) {
  // The first step on an item already leaves the count at 2, so eight steps reach 9, one short of
  // opening.
  HoverAt(770, 10, 8);
  EXPECT_FALSE(plat.tooltipVisible);
  HoverAt(770, 10);  // the ninth tick: the count reaches 10
  ASSERT_TRUE(plat.tooltipVisible);
  const std::string& hint = form.Texts().MenuHint[8];
  const int w = canvas().TextWidth(hint) + 15;
  EXPECT_EQ(plat.tooltip.text1251, hint);
  // The tooltip's right edge meets the item's left edge at 766 and its top meets the item's bottom
  // at 20, both shifted into screen pixels.
  EXPECT_EQ(plat.tooltip.left, 112 + 766 - w);
  EXPECT_EQ(plat.tooltip.top, 80 + 20);
  EXPECT_EQ(plat.tooltip.width, w);
  EXPECT_EQ(plat.tooltip.height, 16);
  // Fourteen steps take the count from 10 to 24, the last value at which the window stays open.
  HoverAt(770, 10, 14);
  EXPECT_TRUE(plat.tooltipVisible);
  HoverAt(770, 10);  // count 25
  EXPECT_FALSE(plat.tooltipVisible);
  EXPECT_EQ(form.HintTimer, 0);
  HoverAt(770, 10, 30);  // staying on the item does not bring it back
  EXPECT_FALSE(plat.tooltipVisible);
}

TEST_F(MenuTest, TooltipGoesAsSoonAsTheMouseIsOverNoItem) {
  HoverAt(770, 10, 12);
  ASSERT_TRUE(plat.tooltipVisible);
  Leave();
  EXPECT_FALSE(plat.tooltipVisible);
  EXPECT_FALSE(form.HintWindow);
  EXPECT_EQ(form.MenuState[8], 0);
}

TEST_F(MenuTest, MovingToAnotherPictureItemRestartsTheCount) {
  HoverAt(770, 10, 12);
  HoverAt(760, 10);  // onto minimise: count 2 again, the window stays open
  EXPECT_EQ(form.HintTimer, 2);
  EXPECT_EQ(form.HintItem, 7);
  EXPECT_EQ(form.MenuState[8], 0);
  // Seven steps bring the count from 2 to 9, so the open window still carries the old item's hint;
  // the text changes only at 10.
  HoverAt(760, 10, 7);
  EXPECT_EQ(plat.tooltip.text1251, form.Texts().MenuHint[8]);
  HoverAt(760, 10);
  EXPECT_EQ(plat.tooltip.text1251, form.Texts().MenuHint[7]);
}

TEST_F(MenuTest, TextItemsNeverShowTheirHint) {
  // Forty steps run well past the count of 10 that opens a picture item's tooltip.
  HoverAt(240, 546, 40);
  EXPECT_EQ(form.MenuState[1], 1);
  EXPECT_EQ(form.HintItem, 1);
  EXPECT_FALSE(plat.tooltipVisible);
  EXPECT_EQ(plat.cursor, CursorShape::Hand);
}

TEST_F(MenuTest, BorderPointHitsNothing) {
  // One point on each side of the Start rectangle: a hit must lie strictly inside, so its edge
  // coordinates do not count.
  for (auto [x, y] : {std::pair{200, 546}, {280, 546}, {240, 536}, {240, 556}}) {
    HoverAt(x, y);
    EXPECT_EQ(form.MenuState[1], 0) << x << "," << y;
    EXPECT_EQ(plat.cursor, CursorShape::Arrow);
  }
}

TEST_F(MenuTest, HoverLightsAnEnabledItemOnlyAndLeavingReturnsItToNormal) {
  form.MenuState[2] = -1;
  HoverAt(240, 568, 3);
  EXPECT_EQ(form.MenuState[2], -1);
  EXPECT_EQ(plat.cursor, CursorShape::Arrow);
  form.MenuState[1] = 2;  // pressed, then dragged off
  HoverAt(240, 546);
  // Hovering must not turn a pressed item into a merely lit one; only leaving it resets the 2 to
  // 0.
  EXPECT_EQ(form.MenuState[1], 2);
  EXPECT_EQ(plat.cursor, CursorShape::Hand);
  Leave();
  EXPECT_EQ(form.MenuState[1], 0);
  EXPECT_EQ(plat.cursor, CursorShape::Arrow);
}

TEST_F(MenuTest, UnreadableMouseChangesNothing) {
  plat.mouseReadable = false;
  // A lit item makes the difference visible: taking a failed read for a mouse off the items would
  // drop this to 0.
  form.MenuState[1] = 1;
  form.UpdateMenuHover();
  EXPECT_EQ(form.MenuState[1], 1);
  EXPECT_EQ(form.HintTimer, 0);
}

TEST_F(MenuTest, SettingsPictureFollowsMusicAndSound) {
  struct Case {
    int music, sound, sprite;
  } cases[] = {{0, 0, SprSoundOff}, {1, 0, SprSoundOn}, {0, 1, SprSoundOn}, {1, 1, SprSoundOn}};
  for (const Case& c : cases) {
    sprites->calls.clear();
    form.MusicOn = c.music;
    form.SoundOn = c.sound;
    form.DrawMenu(9);
    ASSERT_EQ(sprites->calls.size(), 1u);
    EXPECT_EQ(sprites->calls[0].n, c.sprite);
    // Three pixels right of the rectangle's left edge, 206.
    EXPECT_EQ(sprites->calls[0].x, 209);
    EXPECT_EQ(sprites->calls[0].y, 513);
  }
}

TEST_F(MenuTest, CaptionButtonsShowPressedPicturesOnlyWhenPressed) {
  struct Case {
    int item, state, sprite, x;
  } cases[] = {{7, 0, SprCaptionButtons, 740},
               {7, 1, SprCaptionButtons, 740},
               {7, 2, SprMinimizeDown, 751},
               {8, 2, SprCloseDown, 767},
               {8, -1, SprCaptionButtons, 740}};
  // Item 7 keeps its state 2 while the item 8 cases run, so the picture has to follow the drawn
  // item's own state.
  for (const Case& c : cases) {
    sprites->calls.clear();
    form.MenuState[c.item] = c.state;
    form.DrawMenu(c.item);
    ASSERT_EQ(sprites->calls.size(), 1u);
    EXPECT_EQ(sprites->calls[0].n, c.sprite);
    EXPECT_EQ(sprites->calls[0].x, c.x);
    EXPECT_EQ(sprites->calls[0].y, 0);
  }
}

TEST_F(MenuTest, TextItemEdgesSwapWhenPressedAndVanishWhenHovered) {
  const TMenuRect& r = form.MenuRect[1];
  struct Case {
    int state;
    TColor leftTop, rightBottom;
    bool edges;
  } cases[] = {{0, clGray, form.TileColorB, true},
               {-1, clGray, form.TileColorB, true},
               {2, form.TileColorB, clGray, true},
               {1, 0, 0, false}};
  for (const Case& c : cases) {
    // Black shows which pixels DrawMenu leaves untouched; without the refill, edges from the
    // previous case would remain in the hovered one.
    canvas().Brush.Style = TBrushStyle::bsSolid;
    canvas().Brush.Color = clBlack;
    canvas().FillRect({0, 0, 800, 608});
    form.MenuState[1] = c.state;
    form.DrawMenu(1);
    EXPECT_EQ(Pixel(r.Left + 2, r.Top + 1), Shown(form.GreyColor)) << c.state;
    if (c.edges) {
      EXPECT_EQ(Pixel(r.Left, r.Top + 5), Shown(c.leftTop)) << c.state;
      EXPECT_EQ(Pixel(r.Left + 5, r.Top), Shown(c.leftTop)) << c.state;
      // The right edge lies on column Right itself, 280, but the bottom edge on row Bottom - 1,
      // 555.
      EXPECT_EQ(Pixel(r.Right, r.Top + 5), Shown(c.rightBottom)) << c.state;
      EXPECT_EQ(Pixel(r.Left + 5, r.Bottom - 1), Shown(c.rightBottom)) << c.state;
    } else {
      EXPECT_EQ(Pixel(r.Left, r.Top + 5), Shown(clBlack));
      EXPECT_EQ(Pixel(r.Right, r.Top + 5), Shown(clBlack));
    }
  }
}

TEST_F(MenuTest, LitCaptionIsSilverNormalOneIsEngraved) {
  if (!TextRenders()) GTEST_SKIP() << "no font renderer";
  const TMenuRect& r = form.MenuRect[1];
  form.MenuState[1] = 1;
  form.DrawMenu(1);
  EXPECT_GT(CountColour(clSilver, r.Left, r.Top, r.Right, r.Bottom), 0);
  form.MenuState[1] = 0;
  form.DrawMenu(1);
  // Nothing is cleared between the two drawings, so this also requires the normal drawing to cover
  // the lit caption.
  EXPECT_EQ(CountColour(clSilver, r.Left, r.Top, r.Right, r.Bottom), 0);
  // The count starts one pixel in because the left and top edges of a normal item are clGray too.
  EXPECT_GT(CountColour(clGray, r.Left + 1, r.Top + 1, r.Right, r.Bottom - 1), 0);
}

TEST_F(MenuTest, OutOfRangeItemsDrawNothing) {
  for (int i : {0, 12, -1}) form.DrawMenu(i);
  EXPECT_TRUE(sprites->calls.empty());
}

// With the real pictures: switching sound off and on again leaves exactly the "on" picture (the
// two pictures cover each other whole).
TEST(MenuPictures, SettingsPictureShowsOnlyTheLastState) {
  GameFixture g;
  TForm1& form = g.Create();
  const TMenuRect& r = form.MenuRect[miSettings];
  auto picture = [&] {
    std::vector<TColor> pixels;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        pixels.push_back(form.Surface->GetCanvas().GetPixel(x, y));
    return pixels;
  };
  // Both settings change together because the "off" picture needs both at 0.
  auto show = [&](int32_t on) {
    form.MusicOn = form.SoundOn = on;
    form.DrawMenu(miSettings);
    return picture();
  };
  const auto on = show(1);
  const auto off = show(0);
  EXPECT_NE(on, off);
  EXPECT_EQ(show(1), on);
  show(1);
  EXPECT_EQ(show(0), off);
}

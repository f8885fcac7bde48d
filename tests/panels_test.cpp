// The panels over the board: their pictures, texts, help arrows, message windows and hand areas.
#include "UiTestSupport.h"
#include "ui/Texts.h"

using namespace vortago;
using vortago::test::UiFixture;

using PanelsTest = UiFixture;

// Bounds are exclusive: in rjAbout x = c + 24 is inside and c + 25 is not. The lower help arrow
// reacts only while HelpTop + 22 < HelpLines, so 0 of 23 lines works and 1 of 23 does not; the
// upper one needs HelpTop above 0. The last two rows take points that are live in another mode and
// expect no hand.
TEST_F(PanelsTest, HandAreasAreStrictAndBelongToTheirMode) {
  const int c = 400;
  struct Case {
    TRejim mode;
    int x, y, helpTop, helpLines;
    bool hand;
  } cases[] = {
      {rjHelp, c, 460, 0, 23, true},           {rjHelp, c, 460, 1, 23, false},
      {rjHelp, c - 10, 460, 0, 23, false},     {rjHelp, c, 455, 0, 23, false},
      {rjHelp, c, 466, 0, 23, true},           {rjHelp, c, 54, 1, 23, true},
      {rjHelp, c, 54, 0, 23, false},           {rjHelp, c, 59, 1, 23, false},
      {rjAbout, c + 24, 371, 0, 0, true},      {rjAbout, c + 25, 380, 0, 0, false},
      {rjAbout, c, 390, 0, 0, false},          {rjSettings, c - 100, 250, 0, 0, true},
      {rjSettings, c - 5, 250, 0, 0, false},   {rjSettings, c - 100, 265, 0, 0, false},
      {rjSettings, c - 100, 280, 0, 0, true},  {rjSettings, c + 100, 265, 0, 0, true},
      {rjSettings, c + 100, 245, 0, 0, false}, {rjSettings, c + 175, 270, 0, 0, false},
      {rjSettings, c, 330, 0, 0, true},        {rjSettings, c + 94, 330, 0, 0, true},
      {rjSettings, c + 95, 330, 0, 0, false},  {rjSettings, c - 90, 330, 0, 0, false},
      {rjPlay, c, 460, 0, 23, false},          {rjAbout, c - 100, 250, 0, 0, false},
  };
  for (const Case& k : cases) {
    // Fields are set directly instead of through SetREJIM, so no entry action can change the
    // scroll values under test.
    form.Rejim = k.mode;
    form.HelpTop = k.helpTop;
    form.HelpLines = k.helpLines;
    EXPECT_EQ(form.InHandArea(k.x, k.y), k.hand)
        << "mode " << k.mode << " at " << k.x << "," << k.y << " top " << k.helpTop;
  }
}

TEST_F(PanelsTest, HelpArrowsShowOnlyWhenThereIsMoreToScroll) {
  struct Case {
    int lines, top;
    // The panel holds 22 lines. With 23 lines, top 0 leaves one below, and top 1 shows the last
    // one, so only the up arrow stays. With 40 lines and top 5, lines remain on both sides.
    bool up, down;
  } cases[] = {
      {22, 0, false, false}, {23, 0, false, true}, {23, 1, true, false}, {40, 5, true, true}};
  for (const Case& k : cases) {
    // Arrows from the previous case would still be on the canvas; black makes a missing arrow
    // visible as black.
    canvas().Brush.Style = TBrushStyle::bsSolid;
    canvas().Brush.Color = clBlack;
    canvas().FillRect({0, 0, 800, 608});
    // One entry is just the list's end marker, so the arrows have to follow HelpLines and HelpTop,
    // not the list's size.
    form.HelpList.assign(1, THelp{});
    form.HelpLines = k.lines;
    form.HelpTop = k.top;
    form.DrawInWin(20);
    EXPECT_EQ(Pixel(400, 55), Shown(k.up ? form.TileColorA : clBlack)) << k.lines << "/" << k.top;
    EXPECT_EQ(Pixel(400, 460), Shown(k.down ? form.TileColorA : clBlack))
        << k.lines << "/" << k.top;
  }
}

TEST_F(PanelsTest, HelpShowsTwentyTwoLinesFromTheScrolledTop) {
  // Without a font renderer there are no text pixels to count, so the test is skipped instead of
  // failing.
  if (!TextRenders()) GTEST_SKIP() << "no font renderer";
  form.HelpList.clear();
  for (int n = 1; n <= 30; ++n) form.HelpList.push_back({n, 0, "W"});
  form.HelpList.push_back({99, 0, "W"});  // the end marker is never drawn, whatever it holds
  form.HelpLines = 30;
  form.HelpTop = 3;
  form.DrawInWin(20);
  // Text rows start at y = 43 + 18n for n = 1 to 22, that is 61 to 439; n = 0 and n = 23 must stay
  // blank. The strip is kept to x 105 to 130 because both arrows are drawn near x = 400 in this
  // scroll position and would count as text.
  auto rowLit = [&](int y) { return CountColour(clSilver, 105, y, 130, y + 16) > 0; };
  EXPECT_FALSE(rowLit(43 + 18 * 0));
  EXPECT_TRUE(rowLit(43 + 18 * 1));
  EXPECT_TRUE(rowLit(43 + 18 * 22));
  EXPECT_FALSE(rowLit(43 + 18 * 23));
}

TEST_F(PanelsTest, OtherPanelNumbersDrawNothing) {
  canvas().Font.Size = 5;
  for (int n : {0, 10, 12, 22, 29}) form.DrawInWin(n);
  EXPECT_TRUE(sprites->calls.empty());
  EXPECT_EQ(canvas().Font.Size, 5);
}

TEST_F(PanelsTest, EveryPanelEndsWithTheSmallFont) {
  for (int n : {11, 20, 21, 23, 24, 25, 26, 27, 28}) {
    // Set anew for every panel, otherwise a panel that leaves the font alone would pass on the
    // size set by the one before.
    canvas().Font.Size = 20;
    form.DrawInWin(n);
    EXPECT_EQ(canvas().Font.Size, form.FontSize - 1) << n;
  }
}

// The panel is 20 tiles wide: the cars spin outside its longest lines, and the decorative rows
// run across it.
TEST_F(PanelsTest, CongratulationCarsSpinInOppositeDirections) {
  form.Game.Car[1].Heading = 3;
  form.DrawInWin(27);
  // The two picture offsets, 3 and 12, add up to 15: as the heading goes up, the right car's
  // picture goes down.
  EXPECT_TRUE(Drew(SprCar1 + 3, 400 - 275, 254));
  EXPECT_TRUE(Drew(SprCar1 + 12, 400 + 215, 254));
  // The total catches a missing or extra decoration, which the two positions checked below would
  // not reveal.
  EXPECT_EQ(CallsOf(SprFinaleDecor).size(), 28u);
  EXPECT_TRUE(Drew(SprFinaleDecor, 400 - 294, 220));
  EXPECT_TRUE(Drew(SprFinaleDecor, 400 + 252, 365));
}

TEST_F(PanelsTest, AboutPictureInThreeParts) {
  form.DrawInWin(28);
  EXPECT_TRUE(Drew(SprAboutPart1, 100, 158));
  EXPECT_TRUE(Drew(SprAboutPart2, 300, 158));
  EXPECT_TRUE(Drew(SprAboutPart3, 500, 158));
}

TEST_F(PanelsTest, BestResultNameIsDottedPastTheLimit) {
  if (!TextRenders()) GTEST_SKIP() << "no font renderer";
  // Text widths depend on the canvas font, so weight and size are fixed before the name is dotted
  // and measured.
  canvas().Font.Bold = true;
  canvas().Font.Size = form.FontSize + 1;
  for (const std::string name : {"", "Vasya", "WWWWWWWWWWWWWWWWWWWWWWWWWWWW"}) {
    const std::string text = form.DottedName(name);
    EXPECT_EQ(text.substr(0, name.size() + 2), name + " .");
    EXPECT_GT(canvas().TextWidth(text), 225) << name;
    // Dots are added until the text first exceeds 225 pixels, so one dot fewer must still fit. A
    // name that is too wide by itself gets only the obligatory " ." and has no such shorter form
    // to check.
    if (text.size() > name.size() + 2) {
      EXPECT_LE(canvas().TextWidth(text.substr(0, text.size() - 1)), 225) << name;
    }
  }
}

TEST_F(PanelsTest, SaveRowsAreBoxesAndTheSelectedOneShowsTheCaret) {
  if (!TextRenders()) GTEST_SKIP() << "no font renderer";
  form.SelSlot = 3;
  // With an empty name the caret is the only thing that can cover the box's colour in the selected
  // row.
  form.SlotNameEdit = "";
  form.DrawInWin(23);
  // Rows are 25 pixels apart from y = 190, so row 3 starts at 240.
  const int y = 190 + 25 * 2;
  EXPECT_EQ(Pixel(321, y + 1), Shown(form.TileColorB));
  EXPECT_EQ(Pixel(479, y + 19), Shown(form.TileColorB));
  // "_" alone (a thin line that may be blended into the box's colour), and nothing in the next row
  const int box = 20 * 20;
  // The sampled square has 400 pixels: the caret must take some of them, while the same square one
  // row down stays whole.
  EXPECT_LT(CountColour(form.TileColorB, 350, y, 370, y + 20), box);
  EXPECT_EQ(CountColour(form.TileColorB, 350, y + 25, 370, y + 45), box);
}

// The load panel's rows: row k's label at (C - 78, 192 + 25 (k - 1)) and its slot name at C - 50,
// the selected row in the highlight colour; compared with the same texts drawn at those places.
TEST_F(PanelsTest, LoadRowsStandTwentyFivePixelsApartAndTheSelectedOneIsLit) {
  if (!TextRenders()) GTEST_SKIP() << "no font renderer";
  auto clear = [&] {
    canvas().Brush.Style = TBrushStyle::bsSolid;
    canvas().Brush.Color = clBlack;
    canvas().FillRect({0, 0, 800, 608});
    // Leaves a clear brush, so the reference text is drawn without a filled background.
    canvas().Brush.Style = TBrushStyle::bsClear;
  };
  // Each lit pixel is stored as y * 800 + x in scan order, so equal lists mean the same shapes at
  // the same places.
  auto litPixels = [&] {
    std::vector<int> at;
    for (int y = 0; y < 608; ++y)
      for (int x = 0; x < 800; ++x)
        if (Pixel(x, y) == Shown(form.TileColorA)) at.push_back(y * 800 + x);
    return at;
  };
  for (int k = 1; k <= 10; ++k) form.SaveSlots[k].SlotName = "GAME" + std::to_string(k);
  // First, middle and last row: slot 4 stands at 192 + 75 = 267, and slot 10 at 417 with a
  // two-digit label.
  for (int slot : {1, 4, 10}) {
    clear();
    form.SelSlot = slot;
    form.DrawInWin(24);
    const std::vector<int> lit = litPixels();
    clear();
    // The panel leaves the small font behind, so the row font has to be set again before the
    // reference is drawn.
    canvas().Font.Bold = true;
    canvas().Font.Size = form.FontSize + 1;
    const int y = 192 + 25 * (slot - 1);
    form.ShadowText(400 - 78, y, form.TileColorA, std::to_string(slot) + ".");
    form.ShadowText(400 - 50, y, form.TileColorA, "GAME" + std::to_string(slot));
    // Two empty lists would compare equal, so something must be lit first.
    ASSERT_FALSE(lit.empty()) << slot;
    EXPECT_EQ(lit, litPixels()) << "row " << slot;
  }
}

TEST_F(PanelsTest, MessageWindowTextIsCentredForItsMode) {
  if (!TextRenders()) GTEST_SKIP() << "no font renderer";
  struct Case {
    TRejim mode;
    bool secondLine;
  } cases[] = {
      {rjPause, false}, {rjGameOver, false}, {rjLevelDone, false}, {rjScreenTooSmall, true}};
  for (const Case& k : cases) {
    canvas().Brush.Style = TBrushStyle::bsSolid;
    canvas().Brush.Color = clBlack;
    canvas().FillRect({0, 0, 800, 608});
    form.Rejim = k.mode;
    form.DrawMessageWindow();
    // Starting values are reversed, so a row without text fails the left < right check.
    int left = 800, right = 0;
    for (int y = 280; y < 296; ++y)
      for (int x = 0; x < 800; ++x)
        if (Pixel(x, y) == Shown(clSilver)) left = std::min(left, x), right = std::max(right, x);
    ASSERT_LT(left, right) << k.mode;
    // Text centred on x = 400 has ends that add up to 800; a difference of 6 allows the centre to
    // be 3 pixels off.
    EXPECT_NEAR(left + right, 800, 6) << k.mode;
    EXPECT_EQ(CountColour(clSilver, 0, 296, 800, 312) > 0, k.secondLine) << k.mode;
  }
}

TEST_F(PanelsTest, LevelPassedNamesTheLevelJustFinished) {
  if (!TextRenders()) GTEST_SKIP() << "no font renderer";
  form.Rejim = rjLevelDone;
  // The level counter has already moved on when the message appears, so level 2 must be announced
  // as 1 passed.
  form.Game.Level = 2;
  form.DrawMessageWindow();
  const std::string text = FillIn(form.Texts().LevelPassed, {"1"});
  const int w = canvas().TextWidth(text);
  const int x = (800 - w) / 2;
  EXPECT_GT(CountColour(clSilver, x, 280, x + canvas().TextWidth("1"), 296), 0);
}

TEST_F(PanelsTest, SettingsGreyTheLinesWithoutTheirOutputDevice) {
  if (!TextRenders()) GTEST_SKIP() << "no font renderer";
  struct Case {
    int midi, wave;
    // A failed mixer silences only the sound line; the music line depends on the MIDI device count
    // alone.
    bool mixerFailed, musicLit, soundLit;
  } cases[] = {{1, 1, false, true, true},
               {0, 1, false, false, true},
               {1, 0, false, true, false},
               {1, 1, true, true, false}};
  form.MusicOn = 1;
  // Sound is off and music on, showing that a line's silver text depends on its device and not on
  // the switch. Grey is expected on both lines in every case, so silver is what marks a usable
  // one.
  form.SoundOn = 0;
  for (const Case& k : cases) {
    canvas().Brush.Style = TBrushStyle::bsSolid;
    canvas().Brush.Color = clBlack;
    canvas().FillRect({0, 0, 800, 608});
    plat.audio.midiDevices = k.midi;
    plat.audio.waveDevices = k.wave;
    form.MixerFailed = k.mixerFailed;
    form.DrawInWin(11);
    auto lit = [&](int y) { return CountColour(clSilver, 225, y, 395, y + 17) > 0; };
    auto grey = [&](int y) { return CountColour(clGray, 225, y, 395, y + 17) > 0; };
    EXPECT_EQ(lit(245), k.musicLit) << k.midi << k.wave << k.mixerFailed;
    EXPECT_TRUE(grey(245)) << k.midi << k.wave << k.mixerFailed;
    EXPECT_EQ(lit(265), k.soundLit) << k.midi << k.wave << k.mixerFailed;
    EXPECT_TRUE(grey(265)) << k.midi << k.wave << k.mixerFailed;
  }
}

TEST_F(PanelsTest, BestScoresEndAtTheScoreColumnAndLevelZeroShowsNoLevel) {
  if (!TextRenders()) GTEST_SKIP() << "no font renderer";
  form.SaveSlots[1].BestScore = -250;
  form.SaveSlots[1].BestLevel = 0;
  form.SaveSlots[2].BestScore = 1230;
  form.SaveSlots[2].BestLevel = 7;
  form.DrawInWin(25);
  // Scores of different length and sign must end in the same narrow range, x 501 to 519, which
  // shows that they are aligned on the right.
  for (int row = 1; row <= 2; ++row) {
    const int y = 172 + 25 * (row - 1);
    int right = 0;
    for (int x = 400; x < 560; ++x)
      for (int v = y; v < y + 20; ++v)
        if (Pixel(x, v) == Shown(form.TileColorA)) right = std::max(right, x);
    EXPECT_GT(right, 500) << row;
    EXPECT_LT(right, 520) << row;
  }
  // The level stands right of the score in silver, so this strip tells it from the score's own
  // colour.
  auto levelShown = [&](int row) {
    const int y = 172 + 25 * (row - 1);
    return CountColour(clSilver, 555, y, 640, y + 20) > 0;
  };
  EXPECT_FALSE(levelShown(1));
  EXPECT_TRUE(levelShown(2));
}

TEST_F(PanelsTest, OnlyKnownPanelNumbersDrawAndSetTheFont) {
  for (int n : {0, 10, 12, 19, 22, 29}) {
    // Values no panel uses, set before each call, reveal whether an unknown number touched the
    // font.
    canvas().Font.Size = 3;
    canvas().Font.Bold = false;
    form.DrawInWin(n);
    EXPECT_EQ(canvas().Font.Size, 3) << n;
    EXPECT_FALSE(canvas().Font.Bold) << n;
  }
  EXPECT_TRUE(sprites->calls.empty());
  // A known panel proves that the checks above can see drawing and font changes at all.
  form.DrawInWin(27);
  EXPECT_FALSE(sprites->calls.empty());
  EXPECT_EQ(canvas().Font.Size, form.FontSize - 1);
  EXPECT_TRUE(canvas().Font.Bold);
}

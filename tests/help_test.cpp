// The help text: line breaking, justification, empty lines, the title and the guards.
#include <map>

#include "UiTestSupport.h"

using namespace vortago;
using vortago::test::UiFixture;

namespace {

// Builds the form's help list once per test and groups its records by line number, so that layout
// tests can look at whole lines. Those tests read the map and compare positions with widths
// measured on the canvas. Others replace HelpText, have TakeHelpLine cut lines from it and, in one
// case, pass the result on to PlaceHelpLine. Tests whose outcome depends on real glyph widths skip
// themselves when there is no font renderer.
class HelpTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    form.FontSize = 9;
    form.CreateListHelp();
    // Set after the list is built, so Width and space measure with this font whatever
    // CreateListHelp left on the canvas.
    canvas().Font.Size = 11;
    canvas().Font.Bold = false;
    space = canvas().TextWidth(" ");
    for (size_t i = 0; i + 1 < form.HelpList.size(); ++i)
      lines[form.HelpList[i].Line].push_back(form.HelpList[i]);
  }
  int Width(const std::string& s) { return canvas().TextWidth(s); }
  // The line whose first word is `first` (Windows-1251), or 0.
  int LineStarting(const std::string& first) {
    for (auto& [n, words] : lines)
      if (words.front().Word == first) return n;
    return 0;
  }
  int space = 0;
  std::map<int, std::vector<THelp>> lines;
};

}  // namespace

TEST_F(HelpTest, ListEndsWithAnEmptyMarkerAndCountsItsLines) {
  ASSERT_GE(form.HelpList.size(), 2u);
  const THelp& last = form.HelpList.back();
  EXPECT_EQ(last.Line, 0);
  EXPECT_TRUE(last.Word.empty());
  EXPECT_EQ(form.HelpLines, lines.rbegin()->first);
  // Line numbers are distinct keys, so a count equal to the highest number leaves no gap in 1 to
  // HelpLines.
  EXPECT_EQ(int(lines.size()), form.HelpLines);  // every line has at least one record
  EXPECT_EQ(form.HelpText.substr(0, 14), "VORTAGO  v1.7#");
}

TEST_F(HelpTest, TitleKeepsItsDoubleSpaceAsAnEmptyWordAndIsNotJustified) {
  const auto& title = lines[1];
  ASSERT_EQ(title.size(), 3u);
  EXPECT_EQ(title[0].Word, "VORTAGO");
  EXPECT_EQ(title[1].Word, "");
  EXPECT_EQ(title[2].Word, "v1.7");
  EXPECT_EQ(title[0].X, 0);
  // Splitting at both spaces gives an empty word between them: it stands one space after the
  // title, and the version one space further.
  EXPECT_EQ(title[1].X, Width("VORTAGO") + space);
  EXPECT_EQ(title[2].X, Width("VORTAGO") + 2 * space);
}

TEST_F(HelpTest, DoubleHashLeavesOneEmptyLineBetweenParagraphs) {
  std::vector<int> empty;
  for (auto& [n, words] : lines)
    if (words.size() == 1 && words[0].Word.empty()) {
      EXPECT_EQ(words[0].X, 0);
      empty.push_back(n);
    }
  ASSERT_EQ(empty.size(), 4u);  // after the rules, the scoring, the graphics and the home page
  const int scoring = LineStarting(Utf8ToCp1251("НАЧИСЛЕНИЕ"));
  const int graphics = LineStarting(Utf8ToCp1251("ГРАФИКА"));
  EXPECT_EQ(empty[0] + 1, scoring);
  EXPECT_EQ(empty[1] + 1, graphics);
}

TEST_F(HelpTest, LinesEndedByHashKeepNormalSpacingOthersAreJustified) {
  if (!TextRenders()) GTEST_SKIP() << "no font renderer";
  const int scoring = LineStarting(Utf8ToCp1251("НАЧИСЛЕНИЕ"));
  ASSERT_GT(scoring, 0);
  const auto& heading = lines[scoring];
  ASSERT_EQ(heading.size(), 2u);
  EXPECT_EQ(heading[1].X, Width(heading[0].Word) + space);
  int justified = 0;
  for (auto& [n, words] : lines) {
    const THelp& last = words.back();
    const int end = last.X + Width(last.Word);
    const int gaps = int(words.size()) - 1;
    // Rounding the spacing may miss the right edge by up to a pixel per gap: with 5 gaps, an end
    // from 576 to 585 counts as justified. Lines before an empty one end their paragraph and are
    // passed over. The first condition also keeps lines[n + 1] from adding an entry during the
    // loop.
    if (n + 1 < form.HelpLines && gaps > 0 && !lines[n + 1].front().Word.empty() &&
        end > 580 - gaps && n != scoring && n != 1) {
      ++justified;
      EXPECT_LE(end, 580 + gaps) << "line " << n;
    }
  }
  EXPECT_GE(justified, 10);  // the body lines of the rules reach the right edge
}

TEST_F(HelpTest, EveryLineFitsTheTextArea) {
  if (!TextRenders()) GTEST_SKIP() << "no font renderer";
  for (auto& [n, words] : lines) {
    std::string text;
    // Joined with single spaces, this is the width before justification.
    for (size_t i = 0; i < words.size(); ++i) text += (i ? " " : "") + words[i].Word;
    EXPECT_LE(Width(text), 580) << "line " << n;
  }
}

TEST_F(HelpTest, ManyLinesScrollInTheBigHelpPanel) { EXPECT_GT(form.HelpLines, 22); }

TEST_F(HelpTest, WordWiderThanTheLineIsBrokenWhereItOverflows) {
  if (!TextRenders()) GTEST_SKIP() << "no font renderer";
  form.HelpText = std::string(300, 'W') + "#";
  size_t pos = 0;
  int taken = 0;
  // The guard ends the loop if pos ever stops advancing.
  for (int guard = 0; pos < form.HelpText.size() && guard < 50; ++guard) {
    std::string line;
    form.TakeHelpLine(pos, line);
    ASSERT_FALSE(line.empty());
    EXPECT_LE(Width(line), 580);
    taken += int(line.size());
  }
  EXPECT_EQ(pos, form.HelpText.size());
  // No letter is lost or taken twice at a break, and the '#' is consumed without being counted.
  EXPECT_EQ(taken, 300);
}

TEST_F(HelpTest, OverflowStepsBackToTheLastSpaceCommaOrFullStop) {
  if (!TextRenders()) GTEST_SKIP() << "no font renderer";
  for (char brk : {' ', ',', '.'}) {
    form.HelpText = std::string(40, 'a') + brk + std::string(200, 'b') + "#";
    size_t pos = 0;
    std::string line;
    EXPECT_FALSE(form.TakeHelpLine(pos, line));
    EXPECT_EQ(line, std::string(40, 'a') + brk);
    // The break character, at index 40, stays on this line, so the next one starts at the first
    // 'b', index 41.
    EXPECT_EQ(pos, 41u);
  }
}

TEST_F(HelpTest, TextEndingWithoutABreakIsTakenWhole) {
  form.HelpText = "abc";
  size_t pos = 0;
  std::string line;
  EXPECT_FALSE(form.TakeHelpLine(pos, line));
  EXPECT_EQ(line, "abc");
  EXPECT_EQ(pos, 3u);
}

TEST_F(HelpTest, OverflowingCommaOrFullStopStaysAndTheSpacingShrinks) {
  if (!TextRenders()) GTEST_SKIP() << "no font renderer";
  for (char brk : {',', '.'}) {
    // one space, then a word that the break character itself makes overflow the line
    std::string body;
    // Looks for a body that fits by itself but not with the break added: 578 wide plus a comma of
    // 3 makes 581. A letter whose steps jump past 580 without such a fit gives way to the next
    // one, of another width.
    for (char fill : std::string("bilna")) {
      for (body = "ab "; Width(body) <= 580; body += fill)
        if (Width(body + brk) > 580) break;
      if (Width(body) <= 580) break;
    }
    ASSERT_LE(Width(body), 580);
    form.HelpText = body + brk + "cd#";
    size_t pos = 0;
    std::string line;
    EXPECT_FALSE(form.TakeHelpLine(pos, line));
    EXPECT_EQ(line, body + brk);
    // The break is taken with the line although it overflows; stepping back to the space would
    // have left pos at 3.
    EXPECT_EQ(pos, body.size() + 1);
    form.HelpList.clear();
    form.PlaceHelpLine(line, false, space);
    ASSERT_GE(form.HelpList.size(), 2u);
    // The line is wider than 580, so the gap is narrowed to pull its end back.
    EXPECT_LT(form.HelpList[1].X, Width("ab") + space) << brk;
  }
}

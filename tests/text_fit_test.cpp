// Every fixed text of the panels, the status line, the banners and the menu fits the place the
// layout gives it, in the font it is drawn in (the widths of the face in use, shadows included).
#include <algorithm>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "graphics/FontRender.h"
#include "platform/Catalogue.h"
#include "ui/Layout.h"
#include "ui/Texts.h"

using namespace vortago;

namespace {

enum class Place {
  Left,          // starts at the area's left edge
  Centred,       // centred on the window's middle
  RightAligned,  // ends at Anchor (a plain text, no shadow)
  Button,        // a menu caption, centred in the item's rectangle with its engraving
};

struct FitCase {
  std::string where;
  std::string text;  // Windows-1251
  int size;          // points added to FontSize
  bool bold;
  Place place;
  TextArea area;  // offsets from the window's middle; window pixels for a button
  int anchor = 0;
};

class TextFit : public test::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    form.SetFSize();
    form.SetNewSize();
  }

  int Width(const std::string& text, int size, bool bold) {
    canvas().Font.Size = form.FontSize + size;
    canvas().Font.Bold = bold;
    return canvas().TextWidth(text);
  }
  // The widest of some texts in a font.
  std::string Widest(const std::vector<std::string>& texts, int size, bool bold) {
    return *std::max_element(texts.begin(), texts.end(), [&](const auto& a, const auto& b) {
      return Width(a, size, bold) < Width(b, size, bold);
    });
  }
  // Numbers of n equal digits, and a minus and n - 1 of them: a text's width is the sum of its
  // characters', so the widest number up to n places is among these.
  static std::vector<std::string> Figures(int digits) {
    std::vector<std::string> figures;
    for (char d = '0'; d <= '9'; ++d) {
      figures.push_back(std::string(size_t(digits), d));
      figures.push_back("-" + std::string(size_t(digits - 1), d));
    }
    return figures;
  }
  std::vector<std::string> Numbered(const std::string& before, int from, int to,
                                    const std::string& after) {
    std::vector<std::string> texts;
    for (int n = from; n <= to; ++n) texts.push_back(before + std::to_string(n) + after);
    return texts;
  }

  // Every fixed text of a catalogue with its font and place.
  std::vector<FitCase> Cases(const UiTexts& t) {
    constexpr int kStatus = -1, kPanel = 1;  // the status line, banners and menu; the panels
    std::vector<FitCase> cases = {
        {"status level", Widest(Numbered(t.StatusLevel, 1, 20, ""), kStatus, true), kStatus, true,
         Place::Left, kStatusLevelArea},
        {"status to finish", t.ToFinish, kStatus, true, Place::Left, kStatusToFinishArea},
    };
    const TextArea banner = FrameInside(FrameOf(rjPause)->columns);
    std::vector<std::string> passed;  // the banner names the level just passed, 1..19
    for (int n = 1; n <= 19; ++n) passed.push_back(FillIn(t.LevelPassed, {std::to_string(n)}));
    for (const std::string& s :
         {t.Pause, t.GameOver, t.TooSmall1, t.TooSmall2, Widest(passed, kStatus, true)})
      cases.push_back({"banner", s, kStatus, true, Place::Centred, banner});
    for (const std::string& figure : Figures(6))
      cases.push_back(
          {"status score", t.StatusScore + figure, kStatus, true, Place::Left, kStatusScoreArea});
    for (const std::string& figure : Figures(5))
      if (figure[0] != '-')
        cases.push_back(
            {"status fuel", t.StatusFuel + figure, kStatus, true, Place::Left, kStatusFuelArea});
    for (int i = 1; i <= kMenuItems; ++i)
      if (!t.MenuCaption[i].empty())
        cases.push_back({"menu item " + std::to_string(i),
                         t.MenuCaption[i],
                         kStatus,
                         true,
                         Place::Button,
                         {form.MenuRect[i].Left, form.MenuRect[i].Right}});

    const TextArea settings = FrameInside(FrameOf(rjSettings)->columns);
    for (const std::string& tick : {t.Ticked, t.Unticked}) {
      cases.push_back(
          {"music line", tick + t.MusicLine, kPanel, true, Place::Left, kSettingsSoundLines});
      cases.push_back(
          {"sound line", tick + t.SoundLine, kPanel, true, Place::Left, kSettingsSoundLines});
      cases.push_back(
          {"rotation line", tick + t.RotateLine, kPanel, true, Place::Left, kSettingsRotateLine});
    }
    for (const std::string& s : {t.SettingsSound, t.SettingsGame, t.RotateHint1, t.RotateHint2})
      cases.push_back({"settings", s, kPanel, true, Place::Centred, settings});
    for (const std::string& s : t.Congrats)
      cases.push_back({"congratulation", s, kPanel, true, Place::Centred, kCongratsLines});

    const TextArea about = FrameInside(FrameOf(rjAbout)->columns);
    for (const std::string& s : {t.AboutTitle, t.AboutCredit, t.AboutYear})
      cases.push_back({"about", s, kPanel, true, Place::Centred, about});
    for (const std::string& s : {t.Publisher, t.PublisherWeb, t.PublisherMail})
      cases.push_back({"about publisher", s, kPanel, true, Place::RightAligned, about, 295});
    cases.push_back({"about Ok", t.AboutOk, kPanel, true, Place::Centred, {-25, 25}});

    const TextArea slots = FrameInside(FrameOf(rjSave)->columns);
    cases.push_back({"save title", t.SaveTitle, kPanel, true, Place::Centred, slots});
    cases.push_back({"load title", t.LoadTitle, kPanel, true, Place::Centred, slots});
    cases.push_back({"records title", t.RecordsTitle, kPanel, true, Place::Centred,
                     FrameInside(FrameOf(rjRecords)->columns)});
    return cases;
  }

  // The columns the text covers, [from, to), in the same frame as the case's area.
  static std::pair<int, int> Extent(const FitCase& k, int w) {
    switch (k.place) {
      case Place::Left:
        return {k.area.Left, k.area.Left + w + 1};
      case Place::Centred:
        return {-(w / 2), -(w / 2) + w + 1};
      case Place::RightAligned:
        return {k.anchor - w, k.anchor};
      case Place::Button: {
        // engraved copies one pixel either side; pressed, the caption moves one pixel right
        const int x = (k.area.Left + k.area.Right - w) / 2;
        return {x - 1, x + w + 2};
      }
    }
    return {0, 0};
  }
};

}  // namespace

TEST(TextFace, TheLayoutsFaceIsInstalled) {
  const std::string& family = FontFamily();
  EXPECT_TRUE(family == "Liberation Sans" || family == "Arimo")
      << "the texts are drawn in \"" << family
      << "\"; install fonts-liberation2 (scripts/install-deps)";
}

TEST_F(TextFit, EveryFixedTextFitsItsPlace) {
  if (!TextRenders()) GTEST_SKIP() << "no font renderer";
  // The catalogues of fixed texts the game can show: its own Russian and the English one.
  Catalogue english;
  ASSERT_TRUE(english.Choose("en", {VORTAGO_LOCALE_DIR}));
  const UiTexts russian = MakeTexts([](const std::string& text) { return text; });
  const UiTexts englishTexts =
      MakeTexts([&](const std::string& text) { return english.Get(text); });
  const UiTexts* catalogues[] = {&russian, &englishTexts};
  for (const UiTexts* t : catalogues) {
    for (const FitCase& k : Cases(*t)) {
      const int w = Width(k.text, k.size, k.bold);
      const auto [from, to] = Extent(k, w);
      // a button's caption stays inside the rectangle's edge lines
      const int inset = k.place == Place::Button ? 1 : 0;
      EXPECT_GE(from, k.area.Left + inset) << k.where << ": \"" << Cp1251ToUtf8(k.text) << "\"";
      EXPECT_LE(to, k.area.Right - inset)
          << k.where << ": \"" << Cp1251ToUtf8(k.text) << "\", " << w << " px";
    }
  }
}

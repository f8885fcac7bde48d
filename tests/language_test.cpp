// The game's languages: Russian, its own, unless the player chooses English (--lang, kept in the
// settings, or VORTAGO_LANG); the English catalogue through gettext; every text the player sees in
// English when it is chosen, and today's Russian bytes when nothing is.
#include "app/Language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "app/SettingsNames.h"
#include "platform/Catalogue.h"
#include "platform/GamePlaces.h"
#include "tests/TestSupport.h"

namespace {

using namespace vortago;
using vortago::test::GameFixture;

const std::string kLanguageKey =
    std::string(kSettingsKey) + "\\" + kSettingsSubkey + "\\" + kLanguageValue;

TEST(ChooseLanguage, CommandLineThenEnvironmentThenTheKeptChoiceThenRussian) {
  struct Case {
    const char* commandLine;
    const char* environment;  // nullptr: VORTAGO_LANG unset
    const char* kept;         // nullptr: nothing kept
    const char* chosen;
    const char* keptAfter;
  };
  const Case cases[] = {
      {"", nullptr, nullptr, "ru", nullptr},  // nothing chosen: the game's own Russian
      {"en", nullptr, nullptr, "en", "en"},   // the command line's choice is kept
      {"ru", "en", "en", "ru", "ru"},         // and wins over everything
      {"", "en", "ru", "en", "ru"},           // the environment wins for this run only
      {"", nullptr, "en", "en", "en"},        // the kept choice
      {"", "de", "en", "en", "en"},           // names the game does not speak are passed over
      {"", "", "fr", "ru", "fr"},
  };
  for (const Case& c : cases) {
    HeadlessPlatform plat;
    if (c.kept) plat.settings[kLanguageKey] = c.kept;
    EXPECT_EQ(ChooseLanguage(plat, c.commandLine, c.environment), c.chosen) << c.commandLine;
    if (c.keptAfter)
      EXPECT_EQ(plat.settings[kLanguageKey], c.keptAfter) << c.commandLine;
    else
      EXPECT_EQ(plat.settings.count(kLanguageKey), 0u) << c.commandLine;
  }
}

TEST(ChooseLanguage, TheChoiceSurvivesARestartBesideTheOptions) {
  GameFixture first;
  EXPECT_EQ(ChooseLanguage(first.plat, "en", nullptr), "en");
  first.Create();
  first.form->FormDestroy();  // writes the options beside the kept language
  HeadlessPlatform second;
  second.settings = first.plat.settings;
  EXPECT_EQ(ChooseLanguage(second, "", nullptr), "en");
  EXPECT_EQ(second.settings.count(std::string(kSettingsKey) + "\\" + kSettingsSubkey + "\\" +
                                  kSettingsValue),
            1u);
}

TEST(Catalogue, EnglishComesFromTheBuildsCatalogueAndRussianIsTheTextItself) {
  Catalogue none, russian, english, missing;
  EXPECT_TRUE(russian.Choose("ru", {VORTAGO_LOCALE_DIR}));
  ASSERT_TRUE(english.Choose("en", {"/nonexistent/locale", VORTAGO_LOCALE_DIR}));
  EXPECT_FALSE(missing.Choose("en", {"/nonexistent/locale"}));
  EXPECT_EQ(english.Language(), "en");
  EXPECT_EQ(missing.Language(), "");
  for (const Catalogue* c : {&none, &russian, &missing}) {
    EXPECT_EQ(c->Get("Старт"), "Старт");
    EXPECT_EQ(c->Get(""), "");
  }
  EXPECT_EQ(english.Get("Старт"), "Start");
  EXPECT_EQ(english.Get("a text the catalogue lacks"), "a text the catalogue lacks");
  EXPECT_EQ(english.Get(""), "");  // never the catalogue's header
}

bool HasCyrillic(const std::string& text1251) {
  return std::any_of(text1251.begin(), text1251.end(), [](char ch) {
    const auto b = uint8_t(ch);
    return b >= 0xC0 || b == 0xA8 || b == 0xB8;  // А..я, Ё, ё
  });
}

// Every text the player can see, as drawn: every panel, the help to its end, the message windows
// of every mode, the status display, the menu with its tooltips.
std::vector<std::string> EveryText(TForm1& f) {
  std::vector<std::string> log;
  TCanvas& canvas = f.Surface->GetCanvas();
  canvas.TextLog = &log;
  for (int n :
       {pnSettings, pnStatus, pnSave, pnLoad, pnRecords, pnRecordEntry, pnCongrats, pnAbout})
    f.DrawInWin(n);
  for (f.HelpTop = 0; f.HelpTop < f.HelpLines; f.HelpTop += 22) f.DrawInWin(pnHelp);
  f.HelpTop = 0;
  for (TRejim mode : {rjPause, rjGameOver, rjLevelDone, rjScreenTooSmall}) {
    f.Rejim = mode;
    f.DrawMessageWindow();
  }
  f.Rejim = rjIdle;
  for (int i = 1; i <= kMenuItems; ++i) f.DrawMenu(i);
  canvas.TextLog = nullptr;
  for (const std::string& hint : f.Texts().MenuHint) log.push_back(hint);
  return log;
}

struct EnglishGame : ::testing::Test {
  GameFixture g;
  void SetUp() override { ASSERT_TRUE(g.plat.catalogue.Choose("en", {VORTAGO_LOCALE_DIR})); }
};

TEST_F(EnglishGame, NoTextThePlayerSeesIsLeftRussian) {
  TForm1& f = g.Create();
  const std::vector<std::string> texts = EveryText(f);
  EXPECT_GT(texts.size(), 100u);
  for (const std::string& t : texts) EXPECT_FALSE(HasCyrillic(t)) << t;
  for (const std::string* t : AllTexts(f.Texts())) EXPECT_FALSE(HasCyrillic(*t)) << *t;
  EXPECT_EQ(f.Texts().MenuCaption[1], "Start");
  EXPECT_EQ(FillIn(f.Texts().LevelPassed, {"3"}), "LEVEL 3 COMPLETE !");
}

TEST_F(EnglishGame, MessageBoxesSpeakEnglish) {
  TForm1& f = g.Create();
  g.plat.fileFaults.push_back({FileStep::Create, "kelvo.new", EROFS});
  f.SaveGame(0);
  ASSERT_EQ(g.plat.messages.size(), 1u);
  EXPECT_EQ(g.plat.messages[0].text,
            "Could not save the best scores: kelvo.new: the disk is read-only");
  EXPECT_EQ(std::count_if(g.plat.messages[0].text.begin(), g.plat.messages[0].text.end(),
                          [](char ch) { return uint8_t(ch) >= 0x80; }),
            0);
}

TEST_F(EnglishGame, TheSoundFailureBoxSpeaksEnglish) {
  g.plat.audio.openMixerFails = true;
  g.Create();
  ASSERT_EQ(g.plat.messages.size(), 1u);
  EXPECT_EQ(
      g.plat.messages[0].text.rfind("Could not open the sound device. Sound effects are off.", 0),
      0u)
      << g.plat.messages[0].text;
}

TEST(Catalogue, TheStartUpMessagesSpeakEnglishToo) {
  Catalogue english;
  ASSERT_TRUE(english.Choose("en", {VORTAGO_LOCALE_DIR}));
  std::string folder, message;
  EXPECT_FALSE(FindDataFolder({"/nonexistent/"}, folder, message,
                              [&](const std::string& text) { return english.Get(text); }));
  EXPECT_EQ(message,
            "Sorry, the file kelvo.pal was not found !\nLooked for it in these folders:\n"
            "  /nonexistent/");
}

// The help breaks English words into lines of the text area and justifies every line that does
// not end its paragraph.
TEST_F(EnglishGame, TheHelpBreaksAndJustifiesEnglishWithinItsArea) {
  TForm1& f = g.Create();
  if (f.Surface->GetCanvas().TextWidth("W") == 0) GTEST_SKIP() << "no font renderer";
  TCanvas& canvas = f.Surface->GetCanvas();
  canvas.Font.Size = f.FontSize + 2;
  canvas.Font.Bold = false;
  std::map<int, int> rightEdge, words;
  for (const THelp& h : f.HelpList) {
    if (h.Line == 0) continue;  // the end marker
    EXPECT_FALSE(HasCyrillic(h.Word)) << h.Word;
    rightEdge[h.Line] = std::max(rightEdge[h.Line], h.X + canvas.TextWidth(h.Word));
    ++words[h.Line];
  }
  int ragged = 0;
  for (auto [line, right] : rightEdge) {
    EXPECT_LE(right, 580) << "line " << line;
    if (right < 580 - words[line]) ++ragged;  // justifying loses less than a pixel a gap
  }
  const std::string text = f.HelpTextRows();
  EXPECT_EQ(text.rfind("VORTAGO  v1.7#The aim of the game", 0), 0u);
  EXPECT_LE(ragged, std::count(text.begin(), text.end(), '#'));  // only paragraph ends
  EXPECT_GT(f.HelpLines, 22);                                    // it scrolls
}

// With nothing chosen, or Russian chosen, every screen is what it was: the same texts, the same
// placed help, the same pixels.
TEST(RussianGame, ChoosingRussianChangesNoByte) {
  GameFixture none, russian;
  ASSERT_TRUE(russian.plat.catalogue.Choose("ru", {VORTAGO_LOCALE_DIR}));
  TForm1& a = none.Create();
  TForm1& b = russian.Create();
  EXPECT_EQ(EveryText(a), EveryText(b));
  EXPECT_EQ(a.HelpTextRows(), b.HelpTextRows());
  EXPECT_EQ(a.Texts().MenuCaption[1], Utf8ToCp1251("Старт"));
  EXPECT_EQ(FillIn(a.Texts().LevelPassed, {"3"}), Utf8ToCp1251("3 УРОВЕНЬ ПРОЙДЕН !"));
  for (int n : {pnSettings, pnHelp, pnSave, pnRecords, pnCongrats, pnAbout}) {
    a.DrawInWin(n);
    b.DrawInWin(n);
    const TBitmap& pa = a.Surface->Bitmap();
    const TBitmap& pb = b.Surface->Bitmap();
    const size_t bytes = size_t(pa.Pitch()) * size_t(pa.Height());
    ASSERT_EQ(bytes, size_t(pb.Pitch()) * size_t(pb.Height()));
    EXPECT_TRUE(std::equal(pa.Bits(), pa.Bits() + bytes, pb.Bits())) << n;
  }
}

}  // namespace

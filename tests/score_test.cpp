// The best-results table: where a finished game's score enters, and storing the player's name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestSupport.h"

using namespace vortago;
using vortago::test::CaseName;
using vortago::test::GameFixture;

namespace {

// Rows 1..10 scored 1000, 900, .. 100, named "r1" .. "r10", reached levels 1..10.
void FillTable(TForm1& f) {
  for (int k = 1; k <= 10; ++k) {
    f.SaveSlots[k].BestScore = 1100 - 100 * k;
    f.SaveSlots[k].BestName = "r" + std::to_string(k);
    f.SaveSlots[k].BestLevel = uint8_t(k);
  }
}

// One score to enter into the table that FillTable builds, with the row it should land in.
struct EntryCase {
  int32_t score;
  int row;  // 0: the table is shown unchanged
  std::string Name() const {
    // googletest takes only letters, digits and underscores in a case name, so the minus sign is
    // spelled out: -400 with row 0 gives "ScoreMinus400NoRow".
    const std::string points = score < 0 ? "Minus" + std::to_string(-score) : std::to_string(score);
    return "Score" + points + (row == 0 ? "NoRow" : "Row" + std::to_string(row));
  }
};
// googletest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.Name(); }

class SetScoreCase : public ::testing::TestWithParam<EntryCase> {};

TEST_P(SetScoreCase, EntersBelowEqualScoresOrShowsTheTable) {
  const EntryCase& ec = GetParam();
  GameFixture g;
  TForm1& f = g.Create();
  FillTable(f);
  f.Game.Score = ec.score;
  f.Game.Level = 7;
  f.PlayerName = "Ann";
  f.SetScore();
  // Row 0 stands for no entry, so the case ends here, before the checks below use the row as an
  // index.
  if (ec.row == 0) {
    EXPECT_EQ(f.Rejim, rjRecords);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(f.SaveSlots[k].BestScore, 1100 - 100 * k);
    return;
  }
  EXPECT_EQ(f.Rejim, rjRecordEntry);
  EXPECT_EQ(f.NewRecordRow, ec.row);
  EXPECT_EQ(f.SaveSlots[ec.row].BestScore, ec.score);
  EXPECT_EQ(f.SaveSlots[ec.row].BestName, "Ann");
  EXPECT_EQ(f.SaveSlots[ec.row].BestLevel, 7);
  for (int k = 1; k < ec.row; ++k) EXPECT_EQ(f.SaveSlots[k].BestName, "r" + std::to_string(k));
  // With 800 entering at row 4, row 5 must hold what row 4 held: 1100 - 100 * 4 = 700, "r4", level
  // 4.
  for (int k = ec.row + 1; k <= 10; ++k) {  // pushed one place down; the old row 10 is gone
    EXPECT_EQ(f.SaveSlots[k].BestScore, 1100 - 100 * (k - 1));
    EXPECT_EQ(f.SaveSlots[k].BestName, "r" + std::to_string(k - 1));
    EXPECT_EQ(f.SaveSlots[k].BestLevel, k - 1);
  }
}

// A tie goes below the older result: 800 lands under row 3, while 801 beats it and takes row 3.
// 100 ties with the last row, so no place is left for it.
INSTANTIATE_TEST_SUITE_P(Scores, SetScoreCase,
                         ::testing::Values(EntryCase{5000, 1}, EntryCase{1000, 2},
                                           EntryCase{800, 4},  // equal to row 3
                                           EntryCase{801, 3}, EntryCase{150, 10},
                                           EntryCase{100, 0},  // equal to row 10
                                           EntryCase{99, 0}, EntryCase{0, 0}, EntryCase{-400, 0}),
                         CaseName<EntryCase>);

TEST(SetScore, AnyPositiveScoreTopsAnEmptyTable) {
  GameFixture g;
  TForm1& f = g.Create();
  // Blank rows replace whatever Create left in the table, so the result rests on the score alone.
  for (int k = 1; k <= 10; ++k) f.SaveSlots[k] = TSave{};
  f.Game.Score = 1;
  f.SetScore();
  EXPECT_EQ(f.NewRecordRow, 1);
  EXPECT_EQ(f.Rejim, rjRecordEntry);
}

TEST(SetNewSCORE, StoresTheNameWritesTheFileAndShowsTheTable) {
  GameFixture g;
  TForm1& f = g.Create();
  FillTable(f);
  // 850 lies between row 2's 900 and row 3's 800, hence row 3 below.
  f.Game.Score = 850;
  f.Game.Level = 4;
  f.PlayerName = "Ann";
  f.SetScore();
  ASSERT_EQ(f.NewRecordRow, 3);
  // SetScore has already put "Ann" in the row, so finding "Bob" there shows that SetNewSCORE
  // stores the name anew.
  f.PlayerName = "Bob";  // typed in the entry line
  f.SetNewSCORE();
  EXPECT_EQ(f.SaveSlots[3].BestName, "Bob");
  EXPECT_EQ(f.PrevRejim, rjIdle);
  EXPECT_EQ(f.Rejim, rjRecords);
  ASSERT_TRUE(std::filesystem::exists(g.dir.path / "kelvo.sav"));

  // A new run reads the table back.
  TForm1 again(g.plat, g.dir.str() + "vortago", g.dir.str());
  again.FormCreate();
  EXPECT_EQ(again.SaveSlots[3].BestName, "Bob");
  EXPECT_EQ(again.SaveSlots[3].BestScore, 850);
  // The old row 3, pushed down by the entry, must come back from the file too.
  EXPECT_EQ(again.SaveSlots[4].BestScore, 800);
}

}  // namespace

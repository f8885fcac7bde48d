// Crash safety of saving: a writer killed at any moment leaves kelvo.sav holding either the
// complete old content or the complete new one. VORTAGO_KILL_TRIALS sets how many writers are
// killed (200 when unset).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "tests/TestSupport.h"

using namespace vortago;
using vortago::test::GameFixture;

using vortago::test::ReadAll;
using vortago::test::WriteAll;

namespace {

// The number of kills: VORTAGO_KILL_TRIALS when it holds a positive number, else 200.
int KillTrials() {
  const char* v = std::getenv("VORTAGO_KILL_TRIALS");
  const int n = v ? std::atoi(v) : 0;
  return n > 0 ? n : 200;
}

TEST(SaveCrash, KilledWriterLeavesOldOrNewFile) {
  GameFixture g;
  TForm1& f = g.Create();
  const std::string sav = g.dir.str() + "kelvo.sav";
  for (int slot = 1; slot <= 10; ++slot) {
    f.NewGame(9);
    f.SlotNameEdit = "SLOT" + std::to_string(slot);
    f.SaveGame(slot);
  }
  // Plenty of foreign lines, carried over by every save, make the file big enough to be caught
  // half-written.
  std::string old = ReadAll(sav);
  for (int i = 0; i < 20000; ++i) old += "carried line " + std::to_string(i) + "\r\n";
  WriteAll(sav, old);

  f.NewGame(12);
  f.SlotNameEdit = "NEWEST";
  const auto start = std::chrono::steady_clock::now();
  f.SaveGame(4);
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);
  const std::string fresh = ReadAll(sav);
  ASSERT_NE(fresh, old);

  std::mt19937 rng(42);
  std::uniform_int_distribution<int> delay(0, int(took.count() * 3 / 2) + 50);
  const int trials = KillTrials();
  int sawOld = 0, sawNew = 0, torn = 0;
  for (int t = 0; t < trials; ++t) {
    WriteAll(sav, old);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      f.SaveGame(4);
      _exit(0);
    }
    usleep(useconds_t(delay(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const std::string now = ReadAll(sav);
    if (now == old)
      ++sawOld;
    else if (now == fresh)
      ++sawNew;
    else {
      ++torn;
      ADD_FAILURE() << "trial " << t << ": torn file of " << now.size() << " bytes";
    }
  }
  EXPECT_EQ(torn, 0);
  // Both outcomes should turn up; the split shows how well the kills spread over the save.
  RecordProperty("trials", trials);
  RecordProperty("old", sawOld);
  RecordProperty("new", sawNew);
  RecordProperty("torn", torn);
  std::printf("save crash: %d trials, old %d, new %d, torn %d, one save %lld us\n", trials, sawOld,
              sawNew, torn, static_cast<long long>(took.count()));
}

}  // namespace

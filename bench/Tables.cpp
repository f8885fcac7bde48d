// The tables printed after a benchmark run: each picture's blit against SDL's, and the goals
// with our figures beside SDL's.
#include <cstdio>
#include <string>

#include "bench/BenchTables.h"

namespace vortago {
namespace {

// A median in nanoseconds, or a negative number when that benchmark did not run.
double Get(const std::map<std::string, double>& m, const std::string& name) {
  const auto it = m.find(name);
  return it == m.end() ? -1.0 : it->second;
}

void PrintBlitTable(const BenchTimes& t) {
  const std::string ours = "Blit/ours/", sdl = "Blit/sdl/";
  double worst = 1e9;
  std::string worstName;
  std::printf("\nBlit8 against SDL's RLE colour-key blit (goal: at least 1.3x on every picture)\n");
  std::printf("%-12s %10s %10s %8s\n", "picture", "ours ns", "SDL ns", "ratio");
  for (const auto& [name, ns] : t.real) {
    if (name.rfind(ours, 0) != 0) continue;
    const std::string picture = name.substr(ours.size());
    const double theirs = Get(t.real, sdl + picture);
    if (theirs <= 0) continue;
    const double ratio = theirs / ns;
    std::printf("%-12s %10.1f %10.1f %7.2fx\n", picture.c_str(), ns, theirs, ratio);
    if (ratio < worst) {
      worst = ratio;
      worstName = picture;
    }
  }
  if (!worstName.empty())
    std::printf("lowest: %.2fx on %s -> %s\n", worst, worstName.c_str(),
                worst >= 1.3 ? "met" : "MISSED");
}

// The synthesiser's share of one core while a piece plays, ours beside SDL_mixer's set-up.
void PrintMusicTable(const BenchTimes& t) {
  const std::string ours = "Music/ours/", sdl = "Music/sdl_mixer/";
  std::printf("\nMusic synthesis, %% of one core while the piece plays (first %.0f s)\n",
              kMusicSeconds);
  std::printf("%-20s %8s %10s\n", "piece", "ours", "SDL_mixer");
  for (const auto& [name, ns] : t.cpu) {
    if (name.rfind(ours, 0) != 0) continue;
    const std::string piece = name.substr(ours.size());
    const double share = 1e9 * kMusicSeconds / 100;  // nanoseconds of CPU in one per cent
    std::printf("%-20s %7.2f%% %9.2f%%\n", piece.c_str(), ns / share,
                Get(t.cpu, sdl + piece) / share);
  }
}

enum class Goal { Limit, LimitAndSdl, None };

// One goal's figures: met under the limit (and, when asked, at most SDL's); Goal::None shows
// figures beside a goal without one of their own.
void Row(const char* goal, double ours, double theirs, const char* theirsWhat, double limit,
         Goal kind = Goal::Limit) {
  if (ours < 0) {
    std::printf("%-48s %12s\n", goal, "not run");
    return;
  }
  std::printf("%-48s %9.1f us", goal, ours / 1000.0);
  if (theirs >= 0)
    std::printf("  %9.1f us %-16s", theirs / 1000.0, theirsWhat);
  else
    std::printf("  %29s", "");
  const bool met = ours <= limit && (kind != Goal::LimitAndSdl || theirs < 0 || ours <= theirs);
  std::printf(kind == Goal::None ? "\n" : met ? "  met\n" : "  MISSED\n");
}

}  // namespace

void PrintGoalTables(const BenchTimes& t) {
  PrintBlitTable(t);
  PrintMusicTable(t);
  std::printf("\nGoals (medians; present CPU figures are CPU time of the whole process)\n");
  std::printf("%-48s %12s  %29s\n", "goal", "ours", "SDL");
  Row("frame tick, level 9, two cars <= 100 us", Get(t.real, "BM_FrameTick"), -1, "", 100e3);
  Row("present 800x608 of play frames, CPU <= 600 us", Get(t.cpu, "Present/ours/1x/play"),
      Get(t.cpu, "Present/sdl/1x/play"), "(SDL blit)", 600e3);
  Row("present 800x608, every pixel new, CPU <= 600 us", Get(t.cpu, "Present/ours/1x/full"),
      Get(t.cpu, "Present/sdl/1x/full"), "(SDL blit)", 600e3);
  // Scaled, ours must also beat SDL's scaled blit. The wall time holds the X server's copy of
  // n * n times the pixels too: shown, not a goal.
  for (int n : {2, 3}) {
    const std::string s = std::to_string(n) + "x", name = "/" + s + "/full";
    const std::string cpu = "present at " + s + ", every pixel new, CPU <= 3 ms";
    const std::string wall = "  the same, wall time with the X server's copy";
    Row(cpu.c_str(), Get(t.cpu, "Present/ours" + name), Get(t.cpu, "Present/sdl" + name),
        "(SDL scaled)", 3e6, Goal::LimitAndSdl);
    Row(wall.c_str(), Get(t.real, "Present/ours" + name), Get(t.real, "Present/sdl" + name),
        "(SDL scaled)", 0, Goal::None);
  }
  std::printf("(the whole game's CPU share, memory and start-up: bench/game_bench.sh)\n");
}

}  // namespace vortago

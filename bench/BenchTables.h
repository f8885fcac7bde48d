// The benchmarks registered at run time (they need the game's data files or a display first),
// and the table of goals printed after a run.
#pragma once

#include <map>
#include <string>

namespace vortago {

// One pair per sprite picture: our Blit8 and SDL's RLE blit, named Blit/ours/<p>, Blit/sdl/<p>.
void RegisterBlitBenchmarks();
// Presents into a real window (skipped without a display): ours and SDL's renderer, at 1x and
// scaled.
void RegisterPresentBenchmarks();
// The music synthesis of each of the build's pieces: ours and as SDL_mixer sets FluidSynth up,
// named Music/ours/<piece>, Music/sdl_mixer/<piece>, each the first kMusicSeconds of the piece.
void RegisterMusicBenchmarks();
constexpr double kMusicSeconds = 30;

// Median times of the finished benchmarks: real time and CPU time in nanoseconds, by name.
struct BenchTimes {
  std::map<std::string, double> real, cpu;
};
void PrintGoalTables(const BenchTimes& t);

}  // namespace vortago

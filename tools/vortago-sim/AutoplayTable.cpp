// The automatic player's table: for each level, how many of the seeds it won and why it lost the
// others, one line per level and a total.
#include <iostream>
#include <map>

#include "tools/play/AutoPlay.h"
#include "tools/vortago-sim/Sim.h"

namespace vortago::sim {

int RunAutoplayTable(const Options& o) {
  int won = 0, played = 0;
  std::map<std::string, int> allLosses;
  for (int level = o.autoFirst; level <= o.autoLast; ++level) {
    int levelWon = 0;
    long ticks = 0;
    std::map<std::string, int> losses;
    for (int i = 0; i < o.autoSeeds; ++i) {
      const play::LevelRun run =
          play::PlayLevel(level, o.seed + uint64_t(i), o.autoSpeed, o.autoMaxTicks);
      ticks += run.ticks;
      if (run.won)
        ++levelWon;
      else
        ++losses[run.reason], ++allLosses[run.reason];
      if (!run.won && o.autoLosses)
        std::cout << "  level " << level << " seed " << o.seed + uint64_t(i) << " after "
                  << run.ticks << " ticks: " << run.reason << "; " << run.detail << "\n";
    }
    won += levelWon;
    played += o.autoSeeds;
    std::cout << "level " << level << ": won " << levelWon << " of " << o.autoSeeds
              << " (ticks per game " << ticks / o.autoSeeds << ")";
    for (const auto& [reason, count] : losses) std::cout << "; " << reason << " " << count;
    std::cout << std::endl;
  }
  std::cout << "total: won " << won << " of " << played;
  for (const auto& [reason, count] : allLosses) std::cout << "; " << reason << " " << count;
  std::cout << std::endl;
  return 0;
}

}  // namespace vortago::sim

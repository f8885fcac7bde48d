// The long soak: the automatic player mixed with random input (pauses, panels, speed changes,
// saves and loads, settings, turns, key mashing) over all levels, with the game's rules checked
// after every tick and every event.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <set>
#include <string>

namespace vortago::play {

struct SoakResult {
  long ticks = 0;
  long events = 0;  // random input events delivered (the automatic player's keys not counted)
  long breaks = 0;  // invariant breaks
  std::string firstBreak;
  int games = 0, levelsWon = 0, saves = 0, loads = 0, closes = 0;
  std::set<int> levels;  // levels played
};

// Soaks for `ticks` ticks from `seed` in `folder` (it gets kelvo.sav; kelvo.pal and kelvo.spr
// there give the pictures). Games started on a chosen level take the levels in turn from
// `firstLevel` (0: one the seed picks). Breaks are reported to `log` as they happen.
SoakResult Soak(uint64_t seed, long ticks, const std::string& folder, std::ostream& log,
                int firstLevel = 0);

}  // namespace vortago::play

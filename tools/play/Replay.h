// A recorded game replayed headless: the same start, the same events at the same ticks, the
// state's hash compared every 100 ticks.
#pragma once

#include <string>

#include "app/GameReplayer.h"
#include "app/Recording.h"

namespace vortago::play {

// Replays `r` with the pictures of `dataDir` (kelvo.pal and kelvo.spr; empty: the current
// folder), in a temporary folder that holds the recording's save file.
ReplayResult ReplayHeadless(const Recording& r, const std::string& dataDir);

}  // namespace vortago::play

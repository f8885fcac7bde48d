// Looking ahead: the rules' part of the frame tick, tick after tick, on a copy of the game.
#include "game/Lookahead.h"

#include <algorithm>

namespace vortago {

namespace {

// The rules' part of one frame tick. `ended` says play has ended: then only the clock goes on, and
// the congratulation panel's car turns.
void Tick(TLookahead& a, TRejim& endMode) {
  TGame& g = a.Game;
  g.CountFrame();
  if (!g.GameStepDue()) {
    if (!a.Ended) g.AdvanceSlide();
  } else if (a.Ended) {
    if (endMode == rjAllDone) g.TurnWinnerCar();
  } else {
    g.GameStep();
    ++a.StepsPlayed;
  }
  if (!a.Ended && !g.Ended()) g.BurnFuelAndPopups();
  g.CountSpeed();
  ++a.Ticks;
  for (const TGameEvent& e : g.TakeEvents()) {
    a.Events.push_back(e);
    if (e.Kind == TGameEvent::Mode && !a.Ended) {
      a.Ended = true;
      endMode = TRejim(e.Value);
    }
  }
}

}  // namespace

TLookahead StepAhead(const TGame& from, int steps, const std::vector<TPlannedSlide>& slides) {
  TLookahead a{from, {}, 0, 0, false};
  a.Game.TakeEvents();  // what the window has not carried out yet is not part of the look ahead
  std::vector<TPlannedSlide> due = slides;
  std::stable_sort(due.begin(), due.end(), [](const TPlannedSlide& x, const TPlannedSlide& y) {
    return x.AfterSteps < y.AfterSteps;
  });
  TRejim endMode = rjPlay;
  size_t next = 0;
  for (int done = 0; done < steps;) {
    for (; next < due.size() && due[next].AfterSteps <= done; ++next)
      if (!a.Ended && a.Game.CanMove(due[next].Dir)) a.Game.MoveMas(due[next].Dir);
    const bool step = a.Game.GameStepDue();
    Tick(a, endMode);
    if (step) ++done;
  }
  return a;
}

}  // namespace vortago

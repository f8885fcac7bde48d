// The rules of the frame tick: every tick counts the flag picture and the fuel clock; every
// Speed-th tick is a game step in which the slide advances and the cars move; fuel burns every
// fourth tick whatever the speed.
#include "game/Game.h"

namespace vortago {

void TGame::CountFrame() {
  FlagFrame = (FlagFrame + 1) % 7;
  FuelTick = (FuelTick + 1) % 4;
}

void TGame::GameStep() {
  AdvanceSlide();
  for (int n = 1; n <= 2; ++n)
    if (!Ended() && Car[n].Heading < kOffBoard) CarStep(n);
  // Only a game still running can pass its level (a car's step may just have ended it).
  if (!Ended() && Car[1].Heading == kOffBoard && Car[2].Heading == kOffBoard) {
    ++Level;
    EndPlay(rjLevelDone);
  }
}

void TGame::BurnFuelAndPopups() {
  for (int n = 1; n <= 2; ++n) {
    TCar& car = Car[n];
    if (car.Heading >= kOffBoard) continue;
    if (FuelTick == 0 && car.StopTime == 0) Fuel = float(double(Fuel) - 0.1);
    // The game ends once: a second car on the same tick does not end it again.
    if (Fuel <= 0 && !Ended()) EndPlay(rjGameOver);
    if (car.PopupTime > 0) --car.PopupTime;
  }
}

void TGame::CountSpeed() {
  if (SpeedCount < 1) SpeedCount = Speed;
  --SpeedCount;
}

// The congratulation panel turns its car pictures one step per game step.
void TGame::TurnWinnerCar() { Car[1].Heading = uint8_t((Car[1].Heading + 1) % kHeadings); }

void TGame::ResetClock() {
  FlagFrame = 0;
  FuelTick = 0;
  SpeedCount = 0;
  Speed = 2;
}

// A larger Speed is slower: more ticks to a game step.
void TGame::Slower() {
  if (Speed < 5) ++Speed;
}

void TGame::Faster() {
  if (Speed > 1) --Speed;
}

}  // namespace vortago

// The rules of the game as functions of its state: level generation, car motion, the game steps
// of the frame tick, sliding and turning, score and fuel. They never draw and never touch the
// platform; a sound or the end of play in the middle of a rule is recorded as an event, and the
// window carries the events out in the order they were recorded.
#pragma once

#include <cstdint>
#include <vector>

#include "game/GameState.h"
#include "game/GameTypes.h"
#include "sound/SoundNumbers.h"

namespace vortago {

// round(v): the nearest integer, an exact half going to the even neighbour.
int32_t RoundHalfEven(double v);

// What a rule asks of the window: a sound to play, or the mode that play ends in.
struct TGameEvent {
  enum TKind : uint8_t { Sound, Mode };
  TKind Kind = Sound;
  int32_t Value = 0;  // the sound number, or a TRejim
  bool operator==(const TGameEvent&) const = default;
};

class TGame : public TGameState {
 public:
  const TGameState& State() const { return *this; }

  // The events recorded since they were last taken, oldest first.
  const std::vector<TGameEvent>& Events() const { return Events_; }
  std::vector<TGameEvent> TakeEvents();
  // Play has ended (game over, level passed, all done) in an event not yet taken.
  bool Ended() const;
  // A rule's sound, recorded for the window to play.
  void PlayNewWav(int n) { Events_.push_back({TGameEvent::Sound, n}); }
  // Play ends in `mode`, recorded for the window to enter.
  void EndPlay(TRejim mode) { Events_.push_back({TGameEvent::Mode, mode}); }

  // ---- level and generation (game/Levels.cpp) ----
  void BeginLevel(int level);         // the level's number and board size from the level table
  void FitBoard(int cols, int rows);  // the board as far as the screen shows it; any slide ends
  void StartLevel();                  // the cars, the fuel, the score and a new board
  void CreateMas();
  int Rand(int n);
  void SeedRandom(uint64_t seed);
  TCell* MasAt(int x, int y);  // null outside columns 0..12, rows 1..8
  const TCell* MasAt(int x, int y) const;

  // ---- cars (game/Cars.cpp) ----
  void StartCAR(int n);
  void CarStep(int n);
  void MoveCar(int n);
  bool CellHasCar(int x, int y) const;  // a car on the board stands in (x, y)
  void WinLastLevel();                  // the last level is won: its fuel counts once more
  static int Sign(int d);

  // ---- the frame tick (game/Tick.cpp) ----
  void CountFrame();  // the flag picture and the fuel clock, on every tick in every mode
  bool GameStepDue() const { return SpeedCount < 1; }
  void GameStep();  // the slide advances, the cars move, the level may be passed
  void BurnFuelAndPopups();
  void CountSpeed();  // ends a tick: every Speed-th tick is a game step
  void TurnWinnerCar();
  void ResetClock();
  void Faster();
  void Slower();

  // ---- sliding and turning (game/Slide.cpp) ----
  bool CanMove(int d) const;  // the tile beside the empty place may slide into it in direction d
  void MoveMas(int d);
  void TurnTile(int x, int y);
  void AdvanceSlide();  // one tick of the slide animation
  bool SlideRunning() const { return SlideDX != 0 || SlideDY != 0; }

  // ---- score (game/Score.cpp) ----
  void SetRotateOn(int32_t on);
  int ScoreDivisor() const { return RotateOn != 0 ? 2 : 1; }
  // The points really scored for `points` earned: halved when tiles may be turned.
  int32_t CreditedPoints(double points) const { return RoundHalfEven(points / ScoreDivisor()); }

  // ---- a saved game (save/SaveFile.cpp) ----
  void RestoreSaved(const TSave& s, const TCell (&board)[13][8]);

 private:
  std::vector<TGameEvent> Events_;
};

}  // namespace vortago

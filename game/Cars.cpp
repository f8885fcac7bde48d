// Car motion: the start, one game step through a tile, and passing into the next tile.
#include "game/Game.h"
#include "game/Tables.h"

namespace vortago {

// The steps of a tile at which a turning car shows its next picture: four per quarter turn.
static bool IsTurnStep(int step) { return step == 8 || step == 16 || step == 26 || step == 34; }

// The kind of the tile at (x, y), or the empty place (no road) off the board and outside the road
// columns.
static int RoadKind(const TGame& f, int x, int y) {
  if (x < 0 || x > f.Cols + 1 || y < 1 || y > f.Rows) return tkEmpty;
  const TCell* c = f.MasAt(x, y);
  return c != nullptr ? int(c->Kind) : int(tkEmpty);
}

// A car travelling in direction d can drive into (x, y).
static bool HasRoadFrom(const TGame& f, int x, int y, int d) {
  const int kind = RoadKind(f, x, y);
  return kind > tkEmpty && kind <= kLastTileKind && TurnTab[kind][d] != kNoRoad;
}

void TGame::StartCAR(int n) {
  Car[n] = TCar{12, 0, 0, uint8_t(Rows), 0, 0, 0, 0, 0};
  PlayNewWav(SndEngineStart);
}

// The car stands at a stop sign; it warns with the start sound one step before it drives on.
static void StopStep(TGame& f, TCar& c) {
  --c.StopTime;
  if (c.StopTime == 1) f.PlayNewWav(SndEngineStart);
}

// The car turns about on oil: ten pictures clockwise, three back, one forward, half a turn in all;
// then it drives its path backwards from the same point and leaves by the side it came in by.
static void SpinStep(TCar& c) {
  --c.SpinTime;
  const bool back = c.SpinTime >= 1 && c.SpinTime <= 3;
  c.Heading = uint8_t((c.Heading + (back ? kHeadings - 1 : 1)) % kHeadings);
  if (c.SpinTime != 0) return;
  const int out = c.OutDir;
  c.OutDir = uint8_t((c.InDir + 2) % 4);
  c.InDir = uint8_t((out + 2) % 4);
}

// The middle of the tile: the car meets the object of its cell.
static void MeetObject(TGame& f, int n) {
  TCar& c = f.Car[n];
  TCell* cell = f.MasAt(c.X, c.Y);
  if (cell == nullptr) return;
  if (cell->ObjX[2] == 0) {
    f.PlayNewWav(SndHum);
    return;
  }
  const TLevel& lv = LevelTab[f.Level];
  switch (cell->ObjKind[2]) {
    case okFlag1:
    case okFlag2: {
      const int owner = cell->ObjKind[2] == okFlag1 ? 1 : 2;
      if (owner != n) return;  // a flag of the other colour stays where it is
      f.ScoreDelta = lv.FlagPoints;
      --f.FlagsLeft[n];
      c.PopupTime = 18;
      f.PlayNewWav(SndPickup);
      break;
    }
    case okFuel:
      f.ScoreDelta = -int32_t(lv.FuelCanCost);
      f.Fuel = float(double(f.Fuel) + 200);
      c.PopupTime = 18;
      f.PlayNewWav(SndPickup);
      break;
    case okStop:
      c.StopTime = 120;
      f.ScoreDelta = 0;
      f.PlayNewWav(SndWarning);
      break;
    case okOil:
      c.SpinTime = 14;
      f.ScoreDelta = 0;
      f.PlayNewWav(SndSkid);
      break;
    default:
      return;
  }
  cell->ObjX[2] = 0;  // taken; the kind stays
  f.Score += f.CreditedPoints(f.ScoreDelta);
}

// Ten steps before the end of the tile: a warning when the next cell has no road towards the car.
static void LookAhead(TGame& f, const TCar& c) {
  const int x = c.X + DirDX[c.OutDir];
  const int y = c.Y + DirDY[c.OutDir];
  if (!HasRoadFrom(f, x, y, c.OutDir)) f.PlayNewWav(SndWarning);
}

// The car has come down the left road to the start.
static void ArriveHome(TGame& f, int n) {
  if (f.FlagsLeft[n] > 0)
    f.EndPlay(rjGameOver);
  else if (f.FlagsLeft[1] == 0 && f.FlagsLeft[2] == 0 && f.Level >= 20)
    f.WinLastLevel();
  else
    f.Car[n].Heading = kOffBoard;  // parked
}

void TGame::CarStep(int n) {
  TCar& c = Car[n];
  if (c.StopTime > 0) return StopStep(*this, c);
  if (c.SpinTime > 0) return SpinStep(c);
  ++c.Step;
  if (c.OutDir != c.InDir && IsTurnStep(c.Step))
    c.Heading = uint8_t((c.Heading + Sign(c.OutDir - c.InDir) + kHeadings) % kHeadings);
  if (c.Step == 20) MeetObject(*this, n);
  if (c.Step == 30) LookAhead(*this, c);
  if (c.Step == 40) MoveCar(n);
  if (c.X == 0 && c.Y == Rows && c.Step == 24 && c.Heading == 8) ArriveHome(*this, n);
}

void TGame::MoveCar(int n) {
  TCar& c = Car[n];
  // The second car's countdown begins when car 1 leaves the top corner into the board.
  if (n == 1 && c.X == 0 && c.Y == 1 && c.OutDir == 1 && FlagsLeft[2] > 0)
    Car2Delay = LevelTab[Level].Car2Delay;

  const int from = c.InDir;
  const int x = c.X + DirDX[c.OutDir];
  const int y = c.Y + DirDY[c.OutDir];
  c.X = uint8_t(x);
  c.Y = uint8_t(y);
  c.InDir = c.OutDir;
  c.Step = 0;

  if (HasRoadFrom(*this, x, y, c.InDir)) {
    c.OutDir = TurnTab[RoadKind(*this, x, y)][c.InDir];
  } else {
    if (y == 0 && c.OutDir == 0) {
      // Off the top: the car stays drawn at the top end of the tile it left.
      c.Y = 1;
      c.Step = uint8_t(38 - n);
      c.InDir = uint8_t(from);
    }
    PlayNewWav(SndCrash);
    EndPlay(rjGameOver);
    return;  // a crash that is also a collision ends the game once
  }

  const TCar& other = Car[3 - n];
  if (other.Heading < kOffBoard && other.X == c.X && other.Y == c.Y) {
    EndPlay(rjGameOver);
    return;
  }

  // Only a game that goes on starts the second car: after a crash or a collision the cars stay
  // where they are for the game-over picture.
  if (n == 1 && Car2Delay > 0 && --Car2Delay == 0) {
    PlayNewWav(SndEngineStart);
    StartCAR(2);
  }
}

void TGame::WinLastLevel() {
  // The fuel left counts once more when the last level is won.
  Score += CreditedPoints(Fuel);
  EndPlay(rjAllDone);
}

// The turning sense between two of the four headings: a difference of 3 is one step the other way.
int TGame::Sign(int d) {
  if (d == 3)
    d = -3;
  else if (d == -3)
    d = 3;
  return d > 0 ? 1 : d < 0 ? -1 : 0;
}

bool TGame::CellHasCar(int x, int y) const {
  for (int n = 1; n <= 2; ++n)
    if (Car[n].Heading < kOffBoard && Car[n].X == x && Car[n].Y == y) return true;
  return false;
}

}  // namespace vortago

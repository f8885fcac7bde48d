// The playfield: starting a level and filling the board from the level recipe.
#include <algorithm>
#include <limits>

#include "game/Game.h"
#include "game/Tables.h"

namespace vortago {

void TGame::BeginLevel(int level) {
  // Level 0 is level 1 behind the about panel; nothing beyond the table is ever built.
  Level = std::clamp(level == 0 ? 1 : level, 1, 20);
  Cols = LevelTab[Level].Cols;
  Rows = LevelTab[Level].Rows;
}

void TGame::FitBoard(int cols, int rows) {
  Cols = cols;
  Rows = rows;
  SlideDX = 0;
  SlideDY = 0;
}

void TGame::StartLevel() {
  Car[2].Heading = kOffBoard;
  Car2Delay = 0;
  StartCAR(1);
  if (Level == 1) {
    Score = 0;
    Fuel = LevelTab[Level].StartFuel;
  } else {
    // The fuel left over from the last level is both scored and kept in the tank.
    Score += CreditedPoints(Fuel);
    Fuel = float(double(Fuel) + LevelTab[Level].StartFuel);
  }
  CreateMas();
}

namespace {

// A cell for the searches of the generator: its column and row.
struct CellPos {
  int x = 0;
  int y = 0;
};

// Clears one cell and gives it its two roadside decorations, each with draws of its own.
void DecorateCell(TGame& f, TCell& c, bool roadColumn) {
  c = TCell{};
  c.Kind = roadColumn ? tkStraightTB : tkEmpty;
  for (int s = 0; s < 2; ++s) {
    if (f.Rand(3) != 0) continue;
    c.ObjKind[s] = uint8_t(f.Rand(2));
    c.ObjX[s] = uint8_t(2 + f.Rand(60));
    c.ObjY[s] = uint8_t(2 + f.Rand(70));
  }
}

// The draws and tests of the generator's searches. Every search first checks that a suitable
// cell exists at all, so a board cut down by a small screen skips what it has no room for, while
// a full board sees exactly the same draws as an unbounded search.
class BoardFiller {
 public:
  explicit BoardFiller(TGame& f) : f_(f) {}

  // A board cell (columns 1..Cols) that has no tile yet.
  bool Free(int x, int y) const { return x <= f_.Cols && Kind(x, y) == tkEmpty; }
  // A road tile other than the top-left one (the empty place to be).
  bool Road(int x, int y) const { return !TopLeft(x, y) && x <= f_.Cols && Kind(x, y) > tkPlain; }
  // A road cell of columns 1..Cols+1 other than (1, 1) whose object slot is empty.
  bool ObjectPlace(int x, int y) const {
    return !TopLeft(x, y) && Kind(x, y) > tkPlain && f_.MasAt(x, y)->ObjX[2] == 0;
  }

  // Draws x (from `cols` columns) then y until `ok` holds; false (no draw) when nothing can.
  template <class Test>
  bool Find(int cols, Test ok, CellPos& out) {
    if (!AnyCell(cols, ok)) return false;
    do out = Draw(cols);
    while (!ok(out.x, out.y));
    return true;
  }
  // At most `attempts` draws of x then y until `ok` holds.
  template <class Test>
  bool Try(int cols, Test ok, int attempts, CellPos& out) {
    for (int i = 0; i < attempts; ++i) {
      out = Draw(cols);
      if (ok(out.x, out.y)) return true;
    }
    return false;
  }

 private:
  static bool TopLeft(int x, int y) { return x == 1 && y == 1; }
  int Kind(int x, int y) const {
    const TCell* c = f_.MasAt(x, y);
    return c != nullptr && y <= f_.Rows ? c->Kind : -1;
  }
  CellPos Draw(int cols) {
    CellPos p;
    p.x = 1 + f_.Rand(cols);
    p.y = 1 + f_.Rand(f_.Rows);
    return p;
  }
  template <class Test>
  bool AnyCell(int cols, Test ok) const {
    for (int x = 1; x <= cols; ++x)
      for (int y = 1; y <= f_.Rows; ++y)
        if (ok(x, y)) return true;
    return false;
  }

  TGame& f_;
};

// Puts a game object of `kind` into slot 3 of a cell, at the kind's fixed offsets.
void PlaceObject(TCell& c, uint8_t kind) {
  c.ObjKind[2] = kind;
  c.ObjX[2] = ObjOffsetX[kind];
  c.ObjY[2] = ObjOffsetY[kind];
}

// Sets the kind of a cell when the board has it.
void SetCellKind(TGame& f, int x, int y, uint8_t kind) {
  if (TCell* c = f.MasAt(x, y)) c->Kind = kind;
}

}  // namespace

void TGame::CreateMas() {
  if (Level < 1 || Level > 20 || Cols > 11 || Rows > 8) return;  // never asked of the level table
  const TLevel& lv = LevelTab[Level];
  for (auto& column : Mas)
    for (auto& cell : column) cell = TCell{};

  // 1. Clear and decorate, row by row; the road columns are decorated too.
  for (int y = 1; y <= Rows; ++y)
    for (int x = 0; x <= Cols + 1; ++x) DecorateCell(*this, *MasAt(x, y), x == 0 || x == Cols + 1);

  BoardFiller fill(*this);
  auto freeCell = [&](int x, int y) { return fill.Free(x, y); };
  auto roadCell = [&](int x, int y) { return fill.Road(x, y); };
  auto objectCell = [&](int x, int y) { return fill.ObjectPlace(x, y); };
  CellPos p;

  // 2. Road tiles, kind by kind, by the level's shares of the board.
  for (int k = tkStraightLR; k <= kLastTileKind; ++k) {
    const int n = RoundHalfEven(double(TilePercent[Level][k]) * Cols * Rows / 100.0);
    for (int i = 0; i < n && fill.Find(Cols, freeCell, p); ++i) MasAt(p.x, p.y)->Kind = uint8_t(k);
  }

  // 3. Whatever is left becomes a plain tile.
  int plain = 0;
  for (int x = 1; x <= Cols; ++x)
    for (int y = 1; y <= Rows; ++y)
      if (MasAt(x, y)->Kind == tkEmpty) {
        MasAt(x, y)->Kind = tkPlain;
        ++plain;
      }

  // 4. The level's least number of plain tiles.
  for (int i = plain; i < lv.MinPlain && fill.Find(Cols, roadCell, p); ++i)
    MasAt(p.x, p.y)->Kind = tkPlain;

  // 5. Fuel cans, stop signs, oil; the right road column takes part.
  const std::pair<uint8_t, int> objects[] = {
      {okFuel, lv.FuelCans}, {okStop, lv.Stops}, {okOil, lv.Oils}};
  for (const auto& [kind, count] : objects)
    for (int i = 0; i < count && fill.Find(Cols + 1, objectCell, p); ++i)
      PlaceObject(*MasAt(p.x, p.y), kind);

  // 6. Flags: a flag that finds no place in 1000 attempts is left out.
  const std::pair<uint8_t, int> flags[] = {{okFlag1, lv.Flags1}, {okFlag2, lv.Flags2}};
  for (int car = 1; car <= 2; ++car) {
    FlagsLeft[car] = 0;
    for (int i = 0; i < flags[car - 1].second; ++i)
      if (fill.Try(Cols + 1, objectCell, 1000, p)) {
        PlaceObject(*MasAt(p.x, p.y), flags[car - 1].first);
        ++FlagsLeft[car];
      }
  }

  // 7. The road corners and the empty place.
  SetCellKind(*this, 0, 1, tkCurveRB);
  SetCellKind(*this, Cols + 1, 1, tkCurveBL);
  SetCellKind(*this, Cols + 1, Rows, tkCurveLT);
  HoleX = HoleY = HoleNewX = HoleNewY = 1;
  if (TCell* hole = MasAt(1, 1)) {
    hole->Kind = tkEmpty;
    for (auto& x : hole->ObjX) x = 0;
  }
}

int TGame::Rand(int n) {
  if (n <= 0) return 0;
  // Draws above the last whole multiple of n are thrown away, so every value is equally likely.
  const uint64_t range = uint64_t(n);
  const uint64_t top = std::numeric_limits<uint64_t>::max();
  const uint64_t limit = top - (top % range + 1) % range;
  uint64_t v = RandGen();
  while (v > limit) v = RandGen();
  return int(v % range);
}

void TGame::SeedRandom(uint64_t seed) { RandGen.seed(seed); }

TCell* TGame::MasAt(int x, int y) {
  if (x < 0 || x > 12 || y < 1 || y > 8) return nullptr;
  return &Mas[x][y - 1];
}

const TCell* TGame::MasAt(int x, int y) const {
  if (x < 0 || x > 12 || y < 1 || y > 8) return nullptr;
  return &Mas[x][y - 1];
}

}  // namespace vortago

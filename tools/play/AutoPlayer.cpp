// The automatic player's planning: a small model of the board (kinds, flags and oil travel with
// their tiles), shortest ways for the empty place, and a score for each tile that can fill the
// cell ahead of a car in time.
#include "tools/play/AutoPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <queue>
#include <vector>

#include "game/Tables.h"

namespace vortago::play {

namespace {

struct Pos {
  int x = 0, y = 0;
  bool operator==(const Pos&) const = default;
};

Pos Step(Pos p, int d) { return {p.x + DirDX[d], p.y + DirDY[d]}; }
int Distance(Pos a, Pos b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
const Pos kNowhere{-9, -9};

// The arrow that moves the empty place from h to its neighbour n (the tile at n slides into h).
int ArrowFor(Pos h, Pos n) {
  if (n.x > h.x) return VK_LEFT;
  if (n.x < h.x) return VK_RIGHT;
  return n.y > h.y ? VK_UP : VK_DOWN;
}

// What the player knows of the board: each cell's tile kind, whether it carries a flag of the
// planning car or oil (objects travel with their tiles), and the empty place.
struct Board {
  int cols = 0, rows = 0;
  int kind[13][9] = {};
  bool flag[13][9] = {};
  bool oil[13][9] = {};
  bool stop[13][9] = {};  // a stop sign not yet taken: a car stands there 120 steps
  Pos hole;
  int flagsLeft = 0;
  bool homeOpen = true;  // the way home is free (no other car on the left road)
  int maxTurns = 0;      // quarter turns a tile may be given (0: turning is off)
  // Cells still to drive from entering a cell in a direction to the goal (home once the flags are
  // in, else a corner of the right road while a flag lies on it), over roads that the board's
  // tile kinds could make (and oil on the board on the way home); kFar when none.
  int toGoal[13][9][4] = {};

  static Board Of(const TForm1& f, int car) {
    Board b;
    b.cols = f.Game.Cols;
    b.rows = f.Game.Rows;
    const int ownFlag = car == 1 ? okFlag1 : okFlag2;
    for (int x = 0; x <= f.Game.Cols + 1; ++x)
      for (int y = 1; y <= f.Game.Rows; ++y) {
        const TCell& c = *f.Game.MasAt(x, y);
        b.kind[x][y] = c.Kind;
        b.flag[x][y] = c.ObjX[2] != 0 && c.ObjKind[2] == ownFlag;
        b.oil[x][y] = c.ObjX[2] != 0 && c.ObjKind[2] == okOil;
        b.stop[x][y] = c.ObjX[2] != 0 && c.ObjKind[2] == okStop;
      }
    b.hole = {f.Game.HoleNewX, f.Game.HoleNewY};
    b.flagsLeft = f.Game.FlagsLeft[car];
    return b;
  }
  bool OnBoard(Pos p) const { return p.x >= 1 && p.x <= cols && p.y >= 1 && p.y <= rows; }
  bool oilHome = false;  // the way home of some cells needs oil to turn about on
  void MapGoals();
  template <class Goal>
  void MapTo(const bool (&turn)[4][4], const Goal& goal, bool turnAbout);
  bool ColumnHas(const bool (&what)[13][9]) const {
    for (int y = 1; y <= rows; ++y)
      if (what[cols + 1][y]) return true;
    return false;
  }
  // The empty place moves to its neighbour n: the tile at n slides into the old empty place.
  void MoveHole(Pos n) {
    std::swap(kind[hole.x][hole.y], kind[n.x][n.y]);
    std::swap(flag[hole.x][hole.y], flag[n.x][n.y]);
    std::swap(oil[hole.x][hole.y], oil[n.x][n.y]);
    std::swap(stop[hole.x][hole.y], stop[n.x][n.y]);
    hole = n;
  }
};

constexpr int kFar = 99;

struct Board;
bool ColumnRunTakesFlag(const Board& b, int from);

void Board::MapGoals() {
  // The goal: home once the flags are in, else the right road's corner cells while a flag lies
  // on that road (see Steering).
  bool top = false, bottom = false;
  if (flagsLeft > 0) {
    top = ColumnRunTakesFlag(*this, 1);
    bottom = ColumnRunTakesFlag(*this, rows);
    if (!top && !bottom) return;
  }
  // The turns the board's kinds allow: from each direction of entry, the directions of leaving.
  bool turn[4][4] = {};
  bool oilOnBoard = false;
  for (int x = 1; x <= cols; ++x)
    for (int y = 1; y <= rows; ++y) {
      oilOnBoard = oilOnBoard || oil[x][y];
      for (int k = kind[x][y], t = 0; k >= tkStraightLR && t <= maxTurns; ++t, k = RotTab[k])
        for (int d = 0; d < 4; ++d)
          if (TurnTab[k][d] != kNoRoad) turn[d][TurnTab[k][d]] = true;
    }
  auto goal = [&](int x, int y, int d) {
    if (flagsLeft == 0) return x == 1 && y == 1 && turn[d][3];
    return x == cols && ((top && y == 1) || (bottom && y == rows)) && turn[d][1];
  };
  MapTo(turn, goal, false);
  // Where some cells have no way home, oil on the board may turn the car about on it.
  oilHome = false;
  for (int x = 1; x <= cols && flagsLeft == 0; ++x)
    for (int y = 1; y <= rows; ++y)
      for (int d = 0; d < 4; ++d) oilHome = oilHome || (oilOnBoard && toGoal[x][y][d] == kFar);
  if (oilHome) MapTo(turn, goal, true);
}

template <class Goal>
void Board::MapTo(const bool (&turn)[4][4], const Goal& goal, bool turnAbout) {
  for (int x = 1; x <= cols; ++x)
    for (int y = 1; y <= rows; ++y)
      for (int d = 0; d < 4; ++d) toGoal[x][y][d] = goal(x, y, d) ? 0 : kFar;
  for (bool changed = true; changed;) {
    changed = false;
    for (int x = 1; x <= cols; ++x)
      for (int y = 1; y <= rows; ++y)
        for (int d = 0; d < 4; ++d)
          for (int e = 0; e < 4; ++e) {
            if (!turn[d][e]) continue;
            Pos n = Step({x, y}, e);
            int cells = 1, in = e;
            if (n.x == cols + 1 && e == 1 && (y == 1 || y == rows)) {
              n = {cols, y == 1 ? rows : 1};  // through the right road
              cells += rows;
              in = 3;
            }
            if (!OnBoard(n)) continue;
            // Turned about on oil in n, the car comes back into this cell the other way.
            const int best =
                std::min(toGoal[n.x][n.y][in] + cells,
                         turnAbout && cells == 1 ? toGoal[x][y][(e + 2) % 4] + 3 : kFar);
            if (best < toGoal[x][y][d]) {
              toGoal[x][y][d] = best;
              changed = true;
            }
          }
  }
}

// A stay of a car in a cell, in game steps from now: it enters at `from` and leaves at `to`.
struct Stay {
  Pos cell;
  int from = 0, to = 0;
};

// Game steps a car spends crossing a cell, standing at its stop sign if one lies there.
constexpr int kCrossSteps = 40;
constexpr int kStopSteps = 120;
// Two stays of the cars in one cell closer than this many steps count as a meeting: the step
// estimates do not see every stop and turn-about.
constexpr int kMeetMargin = 3;

// The other car's stays that are settled (its cell, the next one, and on along the road as far as
// tiles that will not be moved lead it). A car entering a cell in one of them meets it.
using Stays = std::vector<Stay>;

bool Meets(const Stays& other, Pos cell, int from, int to) {
  for (const Stay& s : other)
    if (s.cell == cell && from < s.to + kMeetMargin && s.from < to + kMeetMargin) return true;
  return false;
}

// Shortest way between two board cells that avoids the `blocked` cells.
std::optional<std::vector<Pos>> Route(const Board& b, Pos from, Pos to,
                                      const std::vector<Pos>& blocked) {
  auto id = [](Pos p) { return p.x * 9 + p.y; };
  std::vector<int> prev(13 * 9, -1);
  std::queue<Pos> open;
  open.push(from);
  prev[id(from)] = id(from);
  while (!open.empty() && prev[id(to)] < 0) {
    const Pos p = open.front();
    open.pop();
    for (int d = 0; d < 4; ++d) {
      const Pos n = Step(p, d);
      if (!b.OnBoard(n) || prev[id(n)] >= 0) continue;
      if (std::find(blocked.begin(), blocked.end(), n) != blocked.end()) continue;
      prev[id(n)] = id(p);
      open.push(n);
    }
  }
  if (prev[id(to)] < 0) return std::nullopt;
  std::vector<Pos> way;
  for (Pos p = to; !(p == from); p = {prev[id(p)] / 9, prev[id(p)] % 9}) way.push_back(p);
  std::reverse(way.begin(), way.end());
  return way;
}

// The places the empty place goes through to carry the tile at `tile` into `target` without
// touching the `fixed` cells (where cars stand).
std::optional<std::vector<Pos>> CarryTile(const Board& b, Pos tile, Pos target,
                                          const std::vector<Pos>& fixed) {
  std::vector<Pos> holeSteps;
  Pos hole = b.hole;
  const auto way = Route(b, tile, target, fixed);
  if (!way) return std::nullopt;
  for (const Pos next : *way) {
    std::vector<Pos> blocked = fixed;
    blocked.push_back(tile);
    const auto holeWay = Route(b, hole, next, blocked);
    if (!holeWay) return std::nullopt;
    holeSteps.insert(holeSteps.end(), holeWay->begin(), holeWay->end());
    holeSteps.push_back(tile);
    hole = tile;
    tile = next;
  }
  return holeSteps;
}

// One way to fill the cell ahead of the car: the tile to bring and where the car goes after it.
struct Option {
  std::vector<Pos> holeSteps;
  Pos tile;
  int turns = 0;    // quarter turns given to the tile before it moves
  int kind = 0;     // its kind once turned
  Pos then;         // the cell the car drives into after the filled one (off the board: home)
  int thenDir = 0;  // the direction it enters that cell in
  bool home = false;
  bool column = false;  // through the right road column, coming back at `then`
  // The rows of the right road the car drives, in order: all of them, or up to oil, where it
  // turns about and comes back the same way (then `then` is the filled cell again).
  std::vector<int> columnRows;
  bool turnsBack = false;
  // The tile carries oil: the car turns about on it and comes back into the cell it left. On a
  // board of single curves only this is the one way home, since every curve swaps the axis a
  // car drives on and (1, 1) must be entered upwards.
  bool reverses = false;
  int score = 0;
};

// The right road from its corner in row `from`: the rows a car drives along it, stopping at the
// first oil, and whether it turns back there.
std::vector<int> ColumnRun(const Board& b, int from, bool& turnsBack) {
  std::vector<int> rows;
  const int dy = from == 1 ? 1 : -1;
  for (int y = from; y >= 1 && y <= b.rows; y += dy) {
    rows.push_back(y);
    if (b.oil[b.cols + 1][y]) {
      turnsBack = true;
      for (int back = y - dy; back != from - dy; back -= dy) rows.push_back(back);
      return rows;
    }
  }
  turnsBack = false;
  return rows;
}

// Whether a run along the right road from row `from` collects one of the car's flags, or takes
// the oil that keeps the car from a flag beyond it.
bool ColumnRunTakesFlag(const Board& b, int from) {
  bool back = false;
  for (const int y : ColumnRun(b, from, back))
    if (b.flag[b.cols + 1][y]) return true;
  return back && b.ColumnHas(b.flag);
}

// The board once the option's keys are pressed and the car has passed the filled cell.
Board After(const Board& b, const Option& o, Pos filled) {
  Board a = b;
  for (const Pos h : o.holeSteps) a.MoveHole(h);
  a.kind[filled.x][filled.y] = o.kind;
  a.oil[filled.x][filled.y] = false;
  if (a.flag[filled.x][filled.y]) {
    a.flag[filled.x][filled.y] = false;
    --a.flagsLeft;
  }
  for (const int y : o.columnRows) {
    if (a.flag[a.cols + 1][y]) {
      a.flag[a.cols + 1][y] = false;
      --a.flagsLeft;
    }
    a.oil[a.cols + 1][y] = false;  // oil is taken when the car turns on it
  }
  a.MapGoals();
  return a;
}

// Where a car leaving `n` in direction `e` can go on: into a board cell, through the right road
// column from its two corners (to oil and back when a flag lies before it), or home from the
// top-left cell once its flags are in. False when it would leave the road.
bool Continue(const Board& b, Pos n, int e, Option& o) {
  const Pos m = Step(n, e);
  o.then = m;
  o.thenDir = e;
  if (b.OnBoard(m)) return true;
  if (m == Pos{0, 1}) return o.home = b.flagsLeft == 0 && b.homeOpen;
  if (m.x != b.cols + 1 || e != 1 || (n.y != 1 && n.y != b.rows)) return false;
  o.column = true;
  o.columnRows = ColumnRun(b, n.y, o.turnsBack);
  if (o.turnsBack && !ColumnRunTakesFlag(b, n.y)) return false;
  o.then = o.turnsBack ? n : Pos{b.cols, n.y == 1 ? b.rows : 1};
  o.thenDir = 3;
  return true;
}

// How far a car going on to `o.then` still is from its goal: the flags first, then home.
int Steering(const Board& b, const Option& o) {
  if (o.home) return -1000;
  if (b.flagsLeft == 0)
    return 8 * (b.OnBoard(o.then) ? b.toGoal[o.then.x][o.then.y][o.thenDir] : kFar);
  // A flag on the right road is reached only through its corners, from the board's last column.
  const bool fromTop = ColumnRunTakesFlag(b, 1), fromBottom = ColumnRunTakesFlag(b, b.rows);
  if (fromTop || fromBottom) {
    if (o.column && ColumnRunTakesFlag(b, o.columnRows.front())) return -500;
    return 4 * (b.OnBoard(o.then) ? b.toGoal[o.then.x][o.then.y][o.thenDir] : kFar);
  }
  // The nearest flag as the crow flies: steering by the roads' cells to it wins fewer boards.
  int nearest = kFar;
  for (int x = 1; x <= b.cols; ++x)
    for (int y = 1; y <= b.rows; ++y)
      if (b.flag[x][y] && !(Pos{x, y} == o.tile))
        nearest = std::min(nearest, Distance(o.then, {x, y}));
  return 4 * nearest;
}

bool Holds(const std::vector<Pos>& cells, Pos p) {
  return std::find(cells.begin(), cells.end(), p) != cells.end();
}

// Steps the car spends in `next` filled by the option's tile, and on the road column or the way
// home after it.
int StepsIn(const Board& b, const Option& o) {
  return kCrossSteps + (b.stop[o.tile.x][o.tile.y] ? kStopSteps : 0) + (o.reverses ? 14 : 0);
}

// Whether the car, entering `next` `t0` steps from now and going on as the option says, comes into
// a cell while the other car is there: `next`, then the road column or the way home, then `then`.
bool MeetsOther(const Board& b, const Stays& other, Pos next, int t0, const Option& o) {
  if (other.empty()) return false;
  int t = t0 + StepsIn(b, o);
  if (Meets(other, next, t0, t)) return true;
  if (o.home) {
    for (int y = 1; y <= b.rows; ++y, t += kCrossSteps)
      if (Meets(other, {0, y}, t, t + kCrossSteps)) return true;
    return false;
  }
  for (const int y : o.columnRows) {
    if (Meets(other, {b.cols + 1, y}, t, t + kCrossSteps)) return true;
    t += kCrossSteps;
  }
  if (Meets(other, o.then, t, t + kCrossSteps)) return true;
  // A cell the other car stands on, or goes to before this car has left it, keeps its tile while
  // this car would want it changed: then only the tile lying there will do.
  const int kind = b.kind[o.then.x][o.then.y];
  if (!b.OnBoard(o.then) || (kind >= tkStraightLR && TurnTab[kind][o.thenDir] != kNoRoad))
    return false;
  for (const Stay& s : other)
    if (s.cell == o.then && s.from - kCrossSteps < t + kCrossSteps && s.to > t0) return true;
  return false;
}

// Driving close behind or towards the other car leaves no room to bring tiles to either: a cost
// for going on near a cell it holds or is bound for.
constexpr int kCrowdCost = 15;
constexpr int kCrowdReach = 3;
int Crowding(const Stays& other, const Option& o) {
  if (o.home) return 0;
  int nearest = kCrowdReach;
  for (const Stay& s : other) nearest = std::min(nearest, Distance(s.cell, o.then));
  return kCrowdCost * (kCrowdReach - nearest);
}

// The tile at `tile` as it can fill `next`: carried there, after `turns` quarter turns.
// `fixed` cells hold cars (or the other car's next tile) and may not move; the car enters `next`
// `t0` steps from now and may not meet the other car's settled stays.
bool Consider(const Board& b, const std::vector<Pos>& fixed, const Stays& other, Pos next, int t0,
              int d, int budget, Pos tile, int turns, int kind, std::vector<Option>& all) {
  Option o;
  o.tile = tile;
  o.turns = turns;
  o.kind = kind;
  if (TurnTab[kind][d] == kNoRoad) return false;
  o.reverses = b.oil[tile.x][tile.y];
  if (o.reverses) {
    o.thenDir = (d + 2) % 4;
    o.then = Step(next, o.thenDir);
    if (!b.OnBoard(o.then)) return false;
  }
  // Every cell the tile travels needs a slide, and the empty place must reach it first.
  if (Distance(tile, next) + Distance(b.hole, tile) - 1 > budget) return false;
  if ((!o.reverses && !Continue(b, next, TurnTab[kind][d], o)) || MeetsOther(b, other, next, t0, o))
    return false;
  auto steps = CarryTile(b, tile, next, fixed);
  if (!steps || int(steps->size()) > budget) return false;
  o.holeSteps = std::move(*steps);
  o.score = int(o.holeSteps.size()) + 2 * turns + Steering(b, o) + Crowding(other, o) -
            (b.flag[tile.x][tile.y] ? 500 : 0);
  all.push_back(std::move(o));
  return true;
}

// Every tile that can be carried into `next` in time and gives the car a road on from there.
std::vector<Option> Options(const Board& b, const std::vector<Pos>& fixed, const Stays& other,
                            Pos next, int t0, int d, int budget) {
  std::vector<Option> all;
  for (int x = 1; x <= b.cols; ++x)
    for (int y = 1; y <= b.rows; ++y) {
      const Pos tile{x, y};
      int kind = b.kind[x][y];
      if (kind < tkStraightLR || (b.oil[x][y] && !(b.flagsLeft == 0 && b.oilHome))) continue;
      // A tile that may not move still does where it lies, as it is.
      const bool held = Holds(fixed, tile);
      if (held && !(tile == next)) continue;
      // Each kind the tile can be turned into, once.
      for (int turns = 0; turns <= (held ? 0 : b.maxTurns); ++turns, kind = RotTab[kind]) {
        if (turns > 0 && kind == b.kind[x][y]) break;
        Consider(b, fixed, other, next, t0, d, budget, tile, turns, kind, all);
      }
    }
  std::sort(all.begin(), all.end(),
            [](const Option& a, const Option& c) { return a.score < c.score; });
  return all;
}

// A tile further than this many slides is never worth bringing: a nearer one always does.
constexpr int kMostSlides = 40;
// How many of the best options the player looks at one cell further.
constexpr size_t kLookAhead = 12;
// Ticks a slide keeps the next one waiting.
constexpr int kTicksPerSlide = 3;
// Slides a plan leaves the other car for its own next plan.
constexpr int kSlidesToLeave = 12;

bool OnBoard(const TCar& c) { return c.Heading < kOffBoard; }

// The object the car meets in the middle of its tile, or 0 when it has passed it or none lies
// there.
int ObjectAhead(const TForm1& f, const TCar& c) {
  const TCell& cell = *f.Game.MasAt(c.X, c.Y);
  return c.Step < 20 && cell.ObjX[2] != 0 ? cell.ObjKind[2] : 0;
}

// The direction the car leaves its tile in: back the way it came when it turns about on oil.
int LeavesIn(const TForm1& f, const TCar& c) {
  return c.SpinTime > 0 || ObjectAhead(f, c) == okOil ? (c.InDir + 2) % 4 : c.OutDir;
}

// Steps until the car reaches the end of its tile.
int StepsLeft(const TForm1& f, const TCar& c) {
  const int ahead = ObjectAhead(f, c);
  return 40 - c.Step + c.StopTime + c.SpinTime + (ahead == okStop ? kStopSteps : 0) +
         (ahead == okOil ? 14 : 0);
}

// Ticks until the car reaches the end of its tile, with one in hand.
int TicksLeft(const TForm1& f, const TCar& c) { return (StepsLeft(f, c) - 1) * f.Game.Speed; }

// The stays of a car along the road from cell `at`, entered in direction `d` at step `t`, as far
// as the road is settled: through road columns, whose tiles never move, and through board cells
// while `settled` (the count of board cells whose tiles are already chosen) lasts. The cell after
// the last settled one is entered too, whatever lies there.
void Follow(const TForm1& f, Pos at, int d, int t, int settled, Stays& out) {
  const TGame& g = f.Game;
  for (int cells = 0; cells < 40; ++cells) {
    if (at.x < 0 || at.x > g.Cols + 1 || at.y < 1 || at.y > g.Rows) return;
    const TCell& c = *g.MasAt(at.x, at.y);
    const bool column = at.x == 0 || at.x == g.Cols + 1;
    const bool stop = c.ObjX[2] != 0 && c.ObjKind[2] == okStop;
    const bool home = at.x == 0 && at.y == g.Rows && d == 2;
    const int steps = home ? 24 : kCrossSteps + (stop ? kStopSteps : 0);
    out.push_back({at, t, t + steps});
    if (home || c.Kind == tkEmpty || TurnTab[c.Kind][d] == kNoRoad) return;
    if (!column && settled-- <= 0) return;
    t += steps;
    d = TurnTab[c.Kind][d];
    at = Step(at, d);
  }
}

// The settled stays of car m: where it is, the cell it enters next, and on while its tiles are
// chosen (`planned`: it has its plan for the cell ahead). A second car still to set off is seen
// on its way up the left road from the move of the first car that starts it.
Stays SettledStays(const TForm1& f, int m, bool planned) {
  const TGame& g = f.Game;
  const TCar& c = g.Car[m];
  Stays out;
  if (c.Heading < kOffBoard) {
    const int left = StepsLeft(f, c);
    out.push_back({{c.X, c.Y}, 0, left});
    const int e = LeavesIn(f, c);
    Follow(f, Step({c.X, c.Y}, e), e, left, planned ? 1 : 0, out);
  } else if (m == 2 && g.Car2Delay > 0) {
    const int start = StepsLeft(f, g.Car[1]) + kCrossSteps * (g.Car2Delay - 1);
    out.push_back({{0, g.Rows}, start, start + 28});
    Follow(f, {0, g.Rows - 1}, 0, start + 28, 0, out);
  }
  return out;
}

}  // namespace

void AutoPlayer::Reset() {
  actions_.clear();
  for (bool& w : noWay) w = false;
  for (auto& c : lastCell_) c = {-1, -1, -1};
  for (bool& p : pending_) p = false;
  std::fill(&visits_[0][0][0][0], &visits_[0][0][0][0] + sizeof visits_ / sizeof(int), 0);
}

void AutoPlayer::BeforeTick() {
  if (f_.Rejim != rjPlay) return;
  for (int n = 1; n <= 2; ++n) {
    const TCar& c = f_.Game.Car[n];
    const std::array<int, 3> cell = {c.X, c.Y, OnBoard(c) ? c.InDir : -1};
    if (cell == lastCell_[n]) continue;
    lastCell_[n] = cell;
    pending_[n] = OnBoard(c);
  }
  if (actions_.empty()) {
    // The car that needs its tile soonest is planned for first, on the board as it is now.
    int car = 0;
    for (int n = 1; n <= 2; ++n)
      if (pending_[n] &&
          (car == 0 || TicksLeft(f_, f_.Game.Car[n]) < TicksLeft(f_, f_.Game.Car[car])))
        car = n;
    if (car != 0) {
      pending_[car] = false;
      Plan(car);
    }
  }
  if (!actions_.empty() && !f_.Game.SlideRunning()) Press();
}

void AutoPlayer::Press() {
  const Action a = actions_.front();
  actions_.pop_front();
  if (a.turnX > 0) {
    // A right click in the middle of the tile turns it a quarter.
    const int x = CellLeft(a.turnX) + kTileSize / 2, y = CellTop(a.turnY) + kTileSize / 2;
    input_.Deliver(InputEvent::PointerAt(x, y), false);
    input_.Deliver(InputEvent::Mouse(InputEvent::MouseDown, MouseButton::Right, 0, x, y), false);
    input_.Deliver(InputEvent::Mouse(InputEvent::MouseUp, MouseButton::Right, 0, x, y), false);
    ++turnsMade;
    return;
  }
  const Pos before{f_.Game.HoleNewX, f_.Game.HoleNewY};
  input_.Deliver(InputEvent::KeyDown(a.key), false);
  ++keysPressed;
  if (Pos{f_.Game.HoleNewX, f_.Game.HoleNewY} == before) stuck = true;
}

// Chooses the tile for the cell car `n` drives into next: the best option after which the car
// still has a way on.
void AutoPlayer::Plan(int n) {
  const TCar& c = f_.Game.Car[n];
  const TCar& other = f_.Game.Car[3 - n];
  const Stays stays = SettledStays(f_, 3 - n, !pending_[3 - n]);
  Board b = Board::Of(f_, n);
  b.maxTurns = f_.Game.RotateOn == 1 ? 3 : 0;
  b.MapGoals();
  // Home only once the other car has left the left road: they would meet on it.
  b.homeOpen = !OnBoard(other) || other.X != 0;
  const Pos car{c.X, c.Y};
  const int d = LeavesIn(f_, c);
  const Pos next = Step(car, d);
  if (!b.OnBoard(next)) return;
  std::vector<Pos> fixed = {car};
  if (OnBoard(other)) {
    const Pos at{other.X, other.Y};
    const Pos otherNext = Step(at, LeavesIn(f_, other));
    fixed.push_back(at);
    // The tile the other car drives onto next stays where it is.
    if (b.OnBoard(otherNext) && b.kind[otherNext.x][otherNext.y] >= tkStraightLR)
      fixed.push_back(otherNext);
  }
  int budget = std::min(TicksLeft(f_, c) / kTicksPerSlide - 1, kMostSlides);
  // The keys of one plan are pressed before the other car's next plan: leave that one time for
  // its own slides, at the end of the cell it is in when it still has to be planned for, else at
  // the end of the next one.
  if (OnBoard(other)) {
    const int otherDue = TicksLeft(f_, other) + (pending_[3 - n] ? 0 : kCrossSteps * f_.Game.Speed);
    budget = std::min(budget, std::max(otherDue / kTicksPerSlide - kSlidesToLeave, 4));
  }
  // The slides of a whole cell crossing at this speed, with one in hand to spare.
  const int cellBudget = 39 * f_.Game.Speed / kTicksPerSlide - 1;
  const int t0 = StepsLeft(f_, c);
  auto options = Options(b, fixed, stays, next, t0, d, budget);
  // When every way meets the other car, the estimate of its steps may be wrong: try one anyway.
  const bool meets = options.empty() && !stays.empty();
  if (meets) options = Options(b, fixed, {}, next, t0, d, budget);
  noWay[n] = options.empty();
  if (options.empty()) {
    noWayWhy[n] = "none near enough for a road on";
    ++plansWithoutWay;
    return;
  }
  auto& visits = visits_[n - 1];
  for (Option& o : options) o.score += 30 * visits[o.then.x + 1][o.then.y][o.thenDir];
  std::stable_sort(options.begin(), options.end(),
                   [](const Option& a, const Option& o) { return a.score < o.score; });
  // A few of the best are looked at one cell further; an option after which the car has no way
  // on is never taken while another one has.
  const Option* pick = &options.front();
  int best = 0;
  bool found = false;
  for (size_t i = 0; i < options.size() && i < kLookAhead; ++i) {
    const Option& o = options[i];
    int total = o.score;
    if (!o.home) {
      std::vector<Pos> fixedAfter = fixed;
      fixedAfter[0] = o.column ? kNowhere : next;
      const Board a = After(b, o, next);
      const int t1 = t0 + StepsIn(b, o) + kCrossSteps * int(o.columnRows.size());
      const auto after =
          Options(a, fixedAfter, meets ? Stays{} : stays, o.then, t1, o.thenDir, cellBudget);
      if (after.empty()) continue;
      total += after.front().score;
    }
    if (!found || total < best) {
      pick = &o;
      best = total;
      found = true;
    }
  }
  if (!pick->home) ++visits[pick->then.x + 1][pick->then.y][pick->thenDir];
  for (int t = 0; t < pick->turns; ++t) actions_.push_back({0, pick->tile.x, pick->tile.y});
  Pos hole = b.hole;
  for (const Pos h : pick->holeSteps) {
    actions_.push_back({ArrowFor(hole, h), 0, 0});
    hole = h;
  }
}

}  // namespace vortago::play

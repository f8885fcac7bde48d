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
  Pos hole;
  int flagsLeft = 0;
  bool homeOpen = true;  // the way home is free (no other car on the left road)
  int maxTurns = 0;      // quarter turns a tile may be given (0: turning is off)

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
      }
    b.hole = {f.Game.HoleNewX, f.Game.HoleNewY};
    b.flagsLeft = f.Game.FlagsLeft[car];
    return b;
  }
  bool OnBoard(Pos p) const { return p.x >= 1 && p.x <= cols && p.y >= 1 && p.y <= rows; }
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
    hole = n;
  }
};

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
  int score = 0;
};

// The board once the option's keys are pressed and the car has passed the filled cell.
Board After(const Board& b, const Option& o, Pos filled) {
  Board a = b;
  for (const Pos h : o.holeSteps) a.MoveHole(h);
  a.kind[filled.x][filled.y] = o.kind;
  if (a.flag[filled.x][filled.y]) {
    a.flag[filled.x][filled.y] = false;
    --a.flagsLeft;
  }
  for (int y = 1; o.column && y <= a.rows; ++y)
    if (a.flag[a.cols + 1][y]) {
      a.flag[a.cols + 1][y] = false;
      --a.flagsLeft;
    }
  return a;
}

// Where a car leaving `n` in direction `e` can go on: into a board cell, through the right road
// column from its two corners (unless oil lies there), or home from the top-left cell once its
// flags are in. False when it would leave the road.
bool Continue(const Board& b, Pos n, int e, Option& o) {
  const Pos m = Step(n, e);
  o.then = m;
  o.thenDir = e;
  if (b.OnBoard(m)) return true;
  if (m == Pos{0, 1}) return o.home = b.flagsLeft == 0 && b.homeOpen;
  if (m.x != b.cols + 1 || e != 1 || (n.y != 1 && n.y != b.rows) || b.ColumnHas(b.oil))
    return false;
  o.column = true;
  o.then = {b.cols, n.y == 1 ? b.rows : 1};
  o.thenDir = 3;
  return true;
}

// How far a car going on to `o.then` still is from its goal: the flags first, then home.
int Steering(const Board& b, const Option& o) {
  if (o.home) return -1000;
  if (b.flagsLeft == 0) return 8 * Distance(o.then, {1, 1});
  if (b.ColumnHas(b.flag)) return o.column ? -500 : 0;
  int nearest = 99;
  for (int x = 1; x <= b.cols; ++x)
    for (int y = 1; y <= b.rows; ++y)
      if (b.flag[x][y] && !(Pos{x, y} == o.tile))
        nearest = std::min(nearest, Distance(o.then, {x, y}));
  return 4 * nearest;
}

// Every tile that can be carried into `next` in time and gives the car a road on from there;
// `fixed` cells hold cars (or the other car's next tile) and may not move, the `avoid` cells
// (where the other car is and goes next) the car may not drive into.
bool Holds(const std::vector<Pos>& cells, Pos p) {
  return std::find(cells.begin(), cells.end(), p) != cells.end();
}

// The tile at `tile` as it can fill `next`: carried there, after `turns` quarter turns.
bool Consider(const Board& b, const std::vector<Pos>& fixed, const std::vector<Pos>& avoid,
              Pos next, int d, int budget, Pos tile, int turns, int kind,
              std::vector<Option>& all) {
  Option o;
  o.tile = tile;
  o.turns = turns;
  o.kind = kind;
  if (TurnTab[kind][d] == kNoRoad) return false;
  // Every cell the tile travels needs a slide, and the empty place must reach it first.
  if (Distance(tile, next) + Distance(b.hole, tile) - 1 > budget) return false;
  if (!Continue(b, next, TurnTab[kind][d], o) || Holds(avoid, o.then)) return false;
  auto steps = CarryTile(b, tile, next, fixed);
  if (!steps || int(steps->size()) > budget) return false;
  o.holeSteps = std::move(*steps);
  o.score =
      int(o.holeSteps.size()) + 2 * turns + Steering(b, o) - (b.flag[tile.x][tile.y] ? 500 : 0);
  all.push_back(std::move(o));
  return true;
}

std::vector<Option> Options(const Board& b, const std::vector<Pos>& fixed,
                            const std::vector<Pos>& avoid, Pos next, int d, int budget) {
  std::vector<Option> all;
  if (Holds(avoid, next)) return all;
  for (int x = 1; x <= b.cols; ++x)
    for (int y = 1; y <= b.rows; ++y) {
      const Pos tile{x, y};
      int kind = b.kind[x][y];
      if (Holds(fixed, tile)) continue;
      if (kind < tkStraightLR || b.oil[x][y]) continue;
      // Each kind the tile can be turned into, once.
      for (int turns = 0; turns <= b.maxTurns; ++turns, kind = RotTab[kind]) {
        if (turns > 0 && kind == b.kind[x][y]) break;
        Consider(b, fixed, avoid, next, d, budget, tile, turns, kind, all);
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

bool OnBoard(const TCar& c) { return c.Heading < kOffBoard; }

// Ticks until the car reaches the end of its tile.
int TicksLeft(const TForm1& f, const TCar& c) {
  return (39 - c.Step + c.StopTime + c.SpinTime) * f.Game.Speed;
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
  Board b = Board::Of(f_, n);
  b.maxTurns = f_.Game.RotateOn == 1 ? 3 : 0;
  // Home only once the other car has left the left road: they would meet on it.
  b.homeOpen = !OnBoard(other) || other.X != 0;
  const Pos car{c.X, c.Y};
  const Pos next = Step(car, c.OutDir);
  if (!b.OnBoard(next)) return;
  std::vector<Pos> fixed = {car};
  std::vector<Pos> avoid;
  if (OnBoard(other)) {
    const Pos at{other.X, other.Y};
    const Pos otherNext = Step(at, other.OutDir);
    fixed.push_back(at);
    avoid = {at, otherNext};
    // The tile the other car drives onto next stays where it is.
    if (b.OnBoard(otherNext) && b.kind[otherNext.x][otherNext.y] >= tkStraightLR)
      fixed.push_back(otherNext);
  }
  const int budget = std::min(TicksLeft(f_, c) / kTicksPerSlide - 1, kMostSlides);
  // The slides of a whole cell crossing at this speed, with one in hand to spare.
  const int cellBudget = 39 * f_.Game.Speed / kTicksPerSlide - 1;
  auto options = Options(b, fixed, avoid, next, c.OutDir, budget);
  noWay[n] = options.empty();
  if (options.empty()) {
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
      const auto after =
          Options(After(b, o, next), fixedAfter, avoid, o.then, o.thenDir, cellBudget);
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

// A whole level played headless: from the about panel, arrow keys and timer ticks only, the car
// collects every flag of level 1 and comes home. A small driver decides the keys: whenever the car
// enters a cell it picks a tile for the cell ahead and pushes it there, fifteen-puzzle fashion.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <queue>
#include <vector>

#include "TestSupport.h"
#include "game/Tables.h"

using namespace vortago;
using vortago::test::GameFixture;

namespace {

struct Pos {
  int x = 0, y = 0;
  bool operator==(const Pos&) const = default;
};

Pos Step(Pos p, int d) { return {p.x + DirDX[d], p.y + DirDY[d]}; }
int Distance(Pos a, Pos b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

// The arrow that moves the empty place from h to its neighbour n (the tile at n slides into h).
int ArrowFor(Pos h, Pos n) {
  if (n.x > h.x) return VK_LEFT;
  if (n.x < h.x) return VK_RIGHT;
  return n.y > h.y ? VK_UP : VK_DOWN;
}

// What the driver knows of the board: each cell's tile kind, whether it carries a flag of car 1
// or oil (objects travel with their tiles), and the empty place.
struct Board {
  int cols = 0, rows = 0;
  int kind[13][9] = {};
  bool flag[13][9] = {};
  bool oil[13][9] = {};
  Pos hole;
  int flagsLeft = 0;

  static Board Of(const TForm1& f) {
    Board b;
    b.cols = f.Cols;
    b.rows = f.Rows;
    for (int x = 0; x <= f.Cols + 1; ++x)
      for (int y = 1; y <= f.Rows; ++y) {
        const TCell& c = *f.MasAt(x, y);
        b.kind[x][y] = c.Kind;
        b.flag[x][y] = c.ObjX[2] != 0 && c.ObjKind[2] == okFlag1;
        b.oil[x][y] = c.ObjX[2] != 0 && c.ObjKind[2] == okOil;
      }
    b.hole = {f.HoleNewX, f.HoleNewY};
    b.flagsLeft = f.FlagsLeft[1];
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
                                      std::initializer_list<Pos> blocked) {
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
// touching the car's cell.
std::optional<std::vector<Pos>> CarryTile(const Board& b, Pos tile, Pos target, Pos car) {
  std::vector<Pos> holeSteps;
  Pos hole = b.hole;
  const auto way = Route(b, tile, target, {car});
  if (!way) return std::nullopt;
  for (const Pos next : *way) {
    const auto holeWay = Route(b, hole, next, {car, tile});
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
// column from its two corners (unless oil lies there), or home from the top-left cell once every
// flag is in. False when it would leave the road.
bool Continue(const Board& b, Pos n, int e, Option& o) {
  const Pos m = Step(n, e);
  o.then = m;
  o.thenDir = e;
  if (b.OnBoard(m)) return true;
  if (m == Pos{0, 1}) return o.home = b.flagsLeft == 0;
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

// Every tile that can be carried into `next` in time and gives the car a road on from there.
std::vector<Option> Options(const Board& b, Pos car, Pos next, int d, int budget) {
  std::vector<Option> all;
  for (int x = 1; x <= b.cols; ++x)
    for (int y = 1; y <= b.rows; ++y) {
      Option o;
      o.tile = {x, y};
      const int kind = b.kind[x][y];
      if (o.tile == car || kind < 2 || b.oil[x][y] || TurnTab[kind][d] == 4) continue;
      if (!Continue(b, next, TurnTab[kind][d], o)) continue;
      auto steps = CarryTile(b, o.tile, next, car);
      if (!steps || int(steps->size()) > budget) continue;
      o.holeSteps = std::move(*steps);
      o.score = int(o.holeSteps.size()) + Steering(b, o) - (b.flag[x][y] ? 500 : 0);
      all.push_back(std::move(o));
    }
  std::sort(all.begin(), all.end(),
            [](const Option& a, const Option& c) { return a.score < c.score; });
  return all;
}

// The arrows of a whole cell crossing at the slowest speed, with a key in hand to spare.
constexpr int kCellBudget = 39 * 5 / 3 - 1;
// How many of the best options the driver looks at one cell further.
constexpr size_t kLookAhead = 12;

class Driver {
 public:
  explicit Driver(GameFixture& g) : g_(g), f_(*g.form) {}

  // Plays until the mode leaves rjPlay or `maxTicks` ticks have run.
  void Play(int maxTicks) {
    for (int t = 0; t < maxTicks && f_.Rejim == rjPlay; ++t) {
      const TCar& c = f_.Car[1];
      const std::array<int, 3> cell = {c.X, c.Y, c.InDir};
      if (cell != lastCell_) {
        lastCell_ = cell;
        Plan();
      }
      if (!keys_.empty() && !f_.SlideRunning()) Press();
      g_.Ticks(1);
    }
  }

  int keysPressed = 0;
  bool stuck = false;  // a key did not move the tile it should have

 private:
  void Press() {
    int key = keys_.front();
    keys_.pop_front();
    const Pos before{f_.HoleX, f_.HoleY};
    f_.FormKeyDown(key, 0);
    ++keysPressed;
    if (Pos{f_.HoleNewX, f_.HoleNewY} == before) stuck = true;
  }

  // Chooses the tile for the cell the car drives into next: the best option after which the
  // car still has a way on (that is what keeps it out of the corners it could not leave).
  void Plan() {
    keys_.clear();
    const TCar& c = f_.Car[1];
    const Board b = Board::Of(f_);
    const Pos car{c.X, c.Y};
    const Pos next = Step(car, c.OutDir);
    if (!b.OnBoard(next)) return;
    auto options = Options(b, car, next, c.OutDir, (39 - c.Step) * f_.Speed / 3 - 1);
    if (options.empty()) return;
    for (Option& o : options) o.score += 30 * visits_[o.then.x + 1][o.then.y][o.thenDir];
    std::stable_sort(options.begin(), options.end(),
                     [](const Option& a, const Option& o) { return a.score < o.score; });
    // A few of the best are looked at one cell further; an option after which the car has no
    // way on is never taken while another one has.
    const Option* pick = &options.front();
    int best = 0;
    bool found = false;
    for (size_t i = 0; i < options.size() && i < kLookAhead; ++i) {
      const Option& o = options[i];
      int total = o.score;
      if (!o.home) {
        const auto after = Options(After(b, o, next), o.column ? Pos{-9, -9} : next, o.then,
                                   o.thenDir, kCellBudget);
        if (after.empty()) continue;
        total += after.front().score;
      }
      if (!found || total < best) {
        pick = &o;
        best = total;
        found = true;
      }
    }
    if (!pick->home) ++visits_[pick->then.x + 1][pick->then.y][pick->thenDir];
    Pos hole = b.hole;
    for (const Pos h : pick->holeSteps) {
      keys_.push_back(ArrowFor(hole, h));
      hole = h;
    }
  }

  GameFixture& g_;
  TForm1& f_;
  std::array<int, 3> lastCell_{-1, -1, -1};
  std::deque<int> keys_;
  int visits_[14][10][4] = {};
};

// Starts level 1 from the about panel and slows the cars to the slowest speed with the menu.
void StartLevelOne(GameFixture& g) {
  TForm1& f = g.Create();
  int esc = VK_ESCAPE;
  f.FormKeyDown(esc, 0);
  const TMenuRect r = f.MenuRect[10];
  const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
  for (int i = 0; i < 3; ++i) {
    // The pointer rests on the button until a game step lights it, then clicks it.
    g.plat.mouse = {g.plat.bounds.left + x, g.plat.bounds.top + y};
    for (int t = 0; t < 10 && f.MenuState[10] <= 0; ++t) g.Ticks(1);
    f.FormMouseDown(MouseButton::Left, 0, x, y);
    f.FormMouseUp(MouseButton::Left, 0, x, y);
  }
  g.plat.mouse = {-1000, -1000};
}

// Plays level 1 on the first of a few boards that the driver clears (the search stays small)
// and leaves the game on the level-passed banner; false when none of them was cleared.
bool ClearLevelOne(std::unique_ptr<GameFixture>& out) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    auto g = std::make_unique<GameFixture>();
    g->plat.seed = seed;
    StartLevelOne(*g);
    TForm1& f = *g->form;
    EXPECT_EQ(f.Rejim, rjPlay);
    EXPECT_EQ(f.Level, 1);
    EXPECT_EQ(f.Speed, 5);
    EXPECT_EQ(f.FlagsLeft[1], 5);

    Driver driver(*g);
    driver.Play(40000);
    EXPECT_FALSE(driver.stuck) << "seed " << seed;
    if (f.Rejim != rjLevelDone) continue;
    EXPECT_GT(driver.keysPressed, 0);
    out = std::move(g);
    return true;
  }
  return false;
}

}  // namespace

TEST(LevelOneRun, CarCollectsEveryFlagAndComesHome) {
  std::unique_ptr<GameFixture> g;
  ASSERT_TRUE(ClearLevelOne(g)) << "no board of the first twenty was cleared";
  TForm1& f = *g->form;
  EXPECT_EQ(f.Level, 2);
  EXPECT_EQ(f.FlagsLeft[1], 0);
  EXPECT_EQ(f.Car[1].Heading, 16);
  const int32_t score = f.Score;
  const float fuel = f.Fuel;
  EXPECT_GT(fuel, 0);

  // Any key starts level 2: the fuel left is scored and kept.
  int key = VK_SPACE;
  f.FormKeyDown(key, 0);
  EXPECT_EQ(f.Level, 2);
  EXPECT_EQ(f.Rejim, rjPlay);
  EXPECT_EQ(f.Score, score + RoundHalfEven(double(fuel) / f.ScoreDivisor()));
  EXPECT_NEAR(f.Fuel, fuel + 600, 1e-3);
}

// The whole way into the best results: level 1 cleared, level 2 lost, the name typed, and the
// table shows the new row, also after reading the save file again.
TEST(LevelOneRun, FinishedGameEntersTheBestResultsWithTheTypedName) {
  std::unique_ptr<GameFixture> g;
  ASSERT_TRUE(ClearLevelOne(g)) << "no board of the first twenty was cleared";
  TForm1& f = *g->form;
  auto press = [&f](int key, unsigned shift = 0) { f.FormKeyDown(key, shift); };
  press(VK_SPACE);
  ASSERT_EQ(f.Rejim, rjPlay);
  // Nobody moves a tile: the car drives into the empty place at the top-left corner.
  for (int t = 0; t < 20000 && f.Rejim == rjPlay; ++t) g->Ticks(1);
  ASSERT_EQ(f.Rejim, rjGameOver);
  const int32_t score = f.Score;
  ASSERT_GT(score, 0);

  press(VK_ESCAPE);
  ASSERT_EQ(f.Rejim, rjRecordEntry);
  EXPECT_EQ(f.NewRecordRow, 1);
  for (int k : {int('A'), int('C'), int('E')}) press(k);
  press(VK_RETURN, ssCtrl);  // Ctrl+Enter does not store the name
  EXPECT_EQ(f.Rejim, rjRecordEntry);
  press(VK_RETURN);
  EXPECT_EQ(f.Rejim, rjRecords);
  EXPECT_EQ(f.PrevRejim, rjIdle);
  EXPECT_EQ(f.SaveSlots[1].BestName, "ACE");
  EXPECT_EQ(f.SaveSlots[1].BestScore, score);
  EXPECT_EQ(f.SaveSlots[1].BestLevel, 2);
  EXPECT_EQ(f.SaveSlots[2].BestName, "???");
  g->Ticks(2);  // the table is drawn from the records

  // The row was written to the save file: a fresh read finds it.
  f.SaveSlots[1] = TSave{};
  ASSERT_TRUE(f.LoadGame(0));
  EXPECT_EQ(f.SaveSlots[1].BestName, "ACE");
  EXPECT_EQ(f.SaveSlots[1].BestScore, score);
  // Closing the table returns to the idle board.
  press(VK_ESCAPE);
  EXPECT_EQ(f.Rejim, rjIdle);
}

// Plays one level with the automatic player and names what ended it.
#include "tools/play/AutoPlay.h"

#include <tuple>

#include "app/Unit1.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tools/play/AutoPlayer.h"
#include "tools/play/HeadlessInput.h"

namespace vortago::play {

namespace {

// The pointer rests on menu item i until a game step lights it, then clicks it.
void ClickMenu(TForm1& f, HeadlessInput& input, int item) {
  const TMenuRect r = f.MenuRect[item];
  const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
  input.Deliver(InputEvent::PointerAt(x, y), false);
  for (int t = 0; t < 10 && f.MenuState[item] != msHover; ++t) input.Ticks(1);
  input.Deliver(InputEvent::Mouse(InputEvent::MouseDown, MouseButton::Left, 0, x, y), false);
  input.Deliver(InputEvent::Mouse(InputEvent::MouseUp, MouseButton::Left, 0, x, y), false);
  input.Deliver(InputEvent::PointerAt(-1000, -1000), false);
}

bool AtHome(const TForm1& f, const TCar& c) {
  return c.X == 0 && c.Y == f.Game.Rows && c.Step == 24 && c.Heading == 8;
}

// How the car that moved last came into the other one's cell.
std::string HowMet(const TForm1& f) {
  const TCar& a = f.Game.Car[1];
  // The car that moved stands at step 0 of the cell it just entered.
  const int mover = a.Step == 0 ? 1 : 2;
  const TCar &m = f.Game.Car[mover], &o = f.Game.Car[3 - mover];
  std::string how = m.InDir == o.InDir             ? "from behind"
                    : m.InDir == (o.InDir + 2) % 4 ? "head-on"
                                                   : "from the side";
  if (a.X == 0 || a.X == f.Game.Cols + 1) how = "on a road column";
  return "car " + std::to_string(mover) + " ran into car " + std::to_string(3 - mover) + " " + how;
}

// What ended a lost level, and where: the reason, and the cars' places.
std::pair<std::string, std::string> LossReason(const TForm1& f, const AutoPlayer& player) {
  const TCar &a = f.Game.Car[1], &b = f.Game.Car[2];
  auto where = [&](int n) {
    const TCar& c = f.Game.Car[n];
    if (c.Heading >= kOffBoard) return std::string("car ") + std::to_string(n) + " off";
    std::string text = "car " + std::to_string(n) + " (" + std::to_string(c.X) + "," +
                       std::to_string(c.Y) + ") step " + std::to_string(c.Step) + " flags left " +
                       std::to_string(f.Game.FlagsLeft[n]);
    // Where the last few flags lie (column Cols + 1 is the right road).
    if (f.Game.FlagsLeft[n] > 0 && f.Game.FlagsLeft[n] <= 4) {
      text += " at";
      const int flag = n == 1 ? okFlag1 : okFlag2;
      for (int y = 1; y <= f.Game.Rows; ++y)
        for (int x = 1; x <= f.Game.Cols + 1; ++x) {
          const TCell& cell = *f.Game.MasAt(x, y);
          if (cell.ObjX[2] != 0 && cell.ObjKind[2] == flag)
            text += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
        }
    }
    return text;
  };
  const std::string places =
      where(1) + ", " + where(2) + ", fuel " + std::to_string(int(f.Game.Fuel));
  if (!(f.Game.Fuel > 0)) return {"fuel ran out", places};
  const bool bothOn = a.Heading < kOffBoard && b.Heading < kOffBoard;
  if (bothOn && a.X == b.X && a.Y == b.Y) return {"the cars met: " + HowMet(f), places};
  for (int n = 1; n <= 2; ++n)
    if (f.Game.Car[n].Heading < kOffBoard && AtHome(f, f.Game.Car[n]) && f.Game.FlagsLeft[n] > 0)
      return {"home with flags left", places};
  for (int n = 1; n <= 2; ++n)
    if (player.noWay[n])
      return {"no tile could be brought in time for car " + std::to_string(n) + " (" +
                  player.noWayWhy[n] + ")",
              places};
  return {"left the road on a planned tile", places};
}

}  // namespace

LevelRun PlayLevel(int level, uint64_t seed, int speed, int maxTicks) {
  HeadlessPlatform plat;
  plat.seed = seed;
  TForm1 f(plat, "/nonexistent/vortago", "/nonexistent/");
  f.FormCreate();
  // The player reads the state, not the picture: without a surface nothing is drawn, which
  // makes a tick many times cheaper.
  f.Surface.reset();
  HeadlessInput input(plat, f);
  input.Deliver(InputEvent::KeyDown(VK_ESCAPE), false);
  if (level > 1) f.NewGame(level);
  while (f.Game.Speed < speed && f.MenuState[miSlower] >= msNormal) ClickMenu(f, input, miSlower);
  while (f.Game.Speed > speed && f.MenuState[miFaster] >= msNormal) ClickMenu(f, input, miFaster);
  AutoPlayer player(f, input);
  LevelRun run;
  for (; run.ticks < maxTicks && f.Rejim == rjPlay; ++run.ticks) {
    player.BeforeTick();
    input.Ticks(1);
  }
  run.keys = player.keysPressed;
  run.won = f.Rejim == rjLevelDone || f.Rejim == rjAllDone;
  if (run.won)
    run.reason = "won";
  else if (f.Rejim == rjPlay)
    run.reason = "time limit";
  else
    std::tie(run.reason, run.detail) = LossReason(f, player);
  return run;
}

}  // namespace vortago::play

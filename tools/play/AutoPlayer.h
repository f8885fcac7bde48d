// A player of our own. It reads the board, the cars and their flags, and whenever a car enters a
// cell it picks a tile for the cell ahead, turns it with the right button when turning is on, and
// pushes it there with the arrow keys, fifteen-puzzle fashion, looking one cell further so as not
// to drive into a corner it cannot leave. With two cars it keeps clear of the cells and times the
// other car is bound for. It plays only through the keys and clicks of a player.
#pragma once

#include <array>
#include <deque>
#include <string>

#include "app/Unit1.h"
#include "tools/play/HeadlessInput.h"

namespace vortago::play {

class AutoPlayer {
 public:
  AutoPlayer(TForm1& form, HeadlessInput& input) : f_(form), input_(input) {}

  // The decisions before one tick: plans for a car that has entered a new cell and presses the
  // next planned key once no slide runs. Call it before every tick while the mode is rjPlay.
  void BeforeTick();
  // Forgets the plans, for a new level.
  void Reset();

  int keysPressed = 0;
  int turnsMade = 0;
  int plansWithoutWay = 0;  // times a car needed a tile and none could be brought in time
  bool stuck = false;       // a key did not move the tile it should have
  // Per car: its last plan found no tile that could be brought in time.
  bool noWay[3] = {false, false, false};
  std::string noWayWhy[3];  // and why not

 private:
  void Plan(int car);
  void Press();

  TForm1& f_;
  HeadlessInput& input_;
  std::array<std::array<int, 3>, 3> lastCell_{{{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}}};
  bool pending_[3] = {false, false, false};  // the car entered a cell and has no plan yet
  // A planned key (turnX 0), or a right click that turns the tile at (turnX, turnY).
  struct Action {
    int key, turnX, turnY;
  };
  std::deque<Action> actions_;
  int visits_[2][14][10][4] = {};  // per car: how often a plan sent it into a cell that way
};

}  // namespace vortago::play

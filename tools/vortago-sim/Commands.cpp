// The driver's script commands: one table of names, argument counts, usage and handlers.
#include <charconv>
#include <iostream>
#include <sstream>

#include "tools/vortago-sim/Sim.h"

namespace vortago::sim {

namespace {

using Words = std::vector<std::string>;

bool ToInt(const std::string& s, int& v) {
  // The whole word must be a number that fits an int: "12x", "+5" and an empty word are refused,
  // "-3" is accepted.
  const char* end = s.data() + s.size();
  auto res = std::from_chars(s.data(), end, v);
  return res.ec == std::errc() && res.ptr == end;
}

// On an unknown name b keeps its old value.
bool ParseButton(const std::string& s, MouseButton& b) {
  if (s == "left")
    b = MouseButton::Left;
  else if (s == "right")
    b = MouseButton::Right;
  else if (s == "middle")
    b = MouseButton::Middle;
  else
    return false;
  return true;
}

void MoveMouse(Sim& sim, int x, int y) { sim.plat.MoveMouseInWindow(x, y); }

// A press on the rim goes to the system's window drag, not to the game (and so does its release).
void Press(Sim& sim, MouseButton b, int x, int y) {
  // The platform learns the new position first, so a handler that asks for the mouse finds it at
  // the pressed point.
  MoveMouse(sim, x, y);
  // Only the left button drags; a right or middle press on the rim still reaches the form.
  if (b == MouseButton::Left && sim.form->IsCaption(x, y)) {
    ++sim.captionPresses;
    sim.dragging = true;
    return;
  }
  sim.form->OnMouseDown(b, 0, x, y);
}

void Release(Sim& sim, MouseButton b, int x, int y) {
  MoveMouse(sim, x, y);
  // The flag decides here, not the point, so a drag that began on the rim swallows its left
  // release wherever that happens. Other buttons are released to the form even during a drag.
  if (sim.dragging && b == MouseButton::Left) {
    sim.dragging = false;
    return;
  }
  sim.form->OnMouseUp(b, 0, x, y);
}

// The point and the optional button of the mouse commands.
bool PointArgs(const Words& w, int& x, int& y, MouseButton& b, std::string& error) {
  // w[1] and w[2] exist because each mouse row in Commands asks for at least two arguments, which
  // RunCommand checks first.
  if (!ToInt(w[1], x) || !ToInt(w[2], y)) {
    error = "X and Y must be integers";
    return false;
  }
  // Left is the default when no button word is given.
  b = MouseButton::Left;
  if (w.size() > 3 && !ParseButton(w[3], b)) {
    error = "button must be left, right or middle";
    return false;
  }
  return true;
}

bool CmdTick(Sim& sim, const Words& w, std::string& error) {
  int n = 0;
  // Zero is allowed and asks for no ticks; a negative count is refused before the platform sees
  // it.
  if (!ToInt(w[1], n) || n < 0) {
    error = "tick needs a count >= 0";
    return false;
  }
  sim.plat.RunTicks(*sim.form, n);
  return true;
}

bool CmdKey(Sim& sim, const Words& w, std::string& error) {
  const int code = KeyCode(w[1]);
  if (code < 0) {
    error = "unknown key: " + w[1];
    return false;
  }
  unsigned shift = 0;
  // The table allows four arguments, so up to three modifiers follow the key. Order doesn't matter
  // and a repeated one sets the same bit again. A bad word returns before any key is sent.
  for (size_t i = 2; i < w.size(); ++i) {
    if (w[i] == "ctrl")
      shift |= ssCtrl;
    else if (w[i] == "shift")
      shift |= ssShift;
    else if (w[i] == "alt")
      shift |= ssAlt;
    else {
      error = "modifier must be ctrl, shift or alt";
      return false;
    }
  }
  sim.form->OnKeyDown(code, shift);
  return true;
}

// A mouse command: its point and button parsed, then the action.
template <void (*Action)(Sim&, MouseButton, int, int)>
bool MouseCommand(Sim& sim, const Words& w, std::string& error) {
  // These are unset until PointArgs succeeds, so Action must not run after a failure.
  int x, y;
  MouseButton b;
  if (!PointArgs(w, x, y, b, error)) return false;
  Action(sim, b, x, y);
  return true;
}

// The unused button keeps the signature that MouseCommand expects of an Action.
void Move(Sim& sim, MouseButton, int x, int y) { MoveMouse(sim, x, y); }

// Going through Press and Release keeps the rim rule: a left click there adds one to
// captionPresses, sets and clears dragging, and never reaches the form's mouse handlers.
void Click(Sim& sim, MouseButton b, int x, int y) {
  Press(sim, b, x, y);
  Release(sim, b, x, y);
}

// As the system reports a double click: press, release, the double click, the second press,
// release.
void DoubleClick(Sim& sim, MouseButton, int x, int y) {
  // The button is ignored, as the table gives dblclick no button argument. On the rim both clicks
  // count as caption presses and OnDblClick is left out.
  Click(sim, MouseButton::Left, x, y);
  if (!sim.form->IsCaption(x, y)) sim.form->OnDblClick();
  Click(sim, MouseButton::Left, x, y);
}

bool CmdLevel(Sim& sim, const Words& w, std::string& error) {
  int n = 0;
  // The upper bound is the last level number accepted; 0 is passed on to NewGame unchanged.
  if (!ToInt(w[1], n) || n < 0 || n > 20) {
    error = "level must be 0..20";
    return false;
  }
  sim.form->NewGame(n);
  return true;
}

bool CmdState(Sim& sim, const Words&, std::string&) {
  *sim.out << StateJson(sim) << '\n';
  return true;
}

bool CmdMode(Sim& sim, const Words&, std::string&) {
  *sim.out << ModeJson(*sim.form) << '\n';
  return true;
}

bool CmdRegion(Sim& sim, const Words&, std::string&) {
  *sim.out << RegionJson(sim) << '\n';
  return true;
}

bool CmdPng(Sim& sim, const Words& w, std::string& error) {
  // This must come before Surface is dereferenced below.
  if (!sim.form->Surface) {
    error = "there is no surface (the window was closed)";
    return false;
  }
  // Without a second argument the picture is the window's WinW by WinH area with no shape applied.
  const std::string how = w.size() > 2 ? w[2] : "";
  if (!how.empty() && how != "full" && how != "shaped") {
    error = "png takes full or shaped";
    return false;
  }
  const TDrawSurface& s = *sim.form->Surface;
  // Only "full" uses the surface's own size. The other two forms write the window area, and only
  // "shaped" hands over the region. WritePng reports its own failure through error.
  if (how == "full") return WritePng(s, s.Width(), s.Height(), w[1], nullptr, error);
  return WritePng(s, sim.form->WinW, sim.form->WinH, w[1],
                  how == "shaped" ? &sim.plat.region : nullptr, error);
}

bool CmdSoundDone(Sim& sim, const Words& w, std::string& error) {
  int ch = 0;
  if (!ToInt(w[1], ch)) {
    error = "sounddone needs a channel number";
    return false;
  }
  sim.form->OnSoundDone(ch);
  return true;
}

bool CmdWheel(Sim& sim, const Words& w, std::string& error) {
  int notches = 0;
  if (!ToInt(w[1], notches)) {
    error = "wheel needs a number of notches";
    return false;
  }
  sim.form->OnMouseWheel(notches);
  return true;
}

bool CmdMusicEnd(Sim& sim, const Words&, std::string&) {
  // This goes to the platform's audio, not straight to the form as sounddone does.
  sim.plat.audio.FinishMusic();
  return true;
}

// The window loses the keyboard to another program (or is minimised).
bool CmdDeactivate(Sim& sim, const Words&, std::string&) {
  sim.form->OnDeactivate();
  return true;
}

// The system closes the window (as the menu's close button does).
bool CmdClose(Sim& sim, const Words&, std::string&) {
  // Only the platform is told here; RunCommand sees the closed flag afterwards and calls OnClose.
  sim.plat.Close();
  return true;
}

// The argument counts leave out the command's own name. Handlers index their words without
// checking the size, so minArgs must cover every word a handler reads unconditionally.
struct Command {
  const char* name;
  size_t minArgs, maxArgs;
  const char* usage;
  bool (*run)(Sim&, const Words&, std::string&);
};

// Lookup, argument checks and help all read this table, so a new command needs just a handler and
// a row. The order of rows is the order of the help text.
const Command Commands[] = {
    {"tick", 1, 1, "tick N                 run N timer ticks of 50 ms", CmdTick},
    {"key", 1, 4,
     "key NAME|CODE [ctrl|shift|alt]...  press a key (left, esc, a, 5, numpad3, f1, 65)", CmdKey},
    {"move", 2, 2, "move X Y               put the mouse at window point (X, Y)",
     MouseCommand<Move>},
    {"click", 2, 3, "click X Y [BUTTON]     press and release (left, right, middle)",
     MouseCommand<Click>},
    {"down", 2, 3, "down X Y [BUTTON]      press a button", MouseCommand<Press>},
    {"up", 2, 3, "up X Y [BUTTON]        release a button", MouseCommand<Release>},
    {"dblclick", 2, 2, "dblclick X Y           double click with the left button",
     MouseCommand<DoubleClick>},
    {"level", 1, 1, "level N                start level N (0: level 1 behind the about panel)",
     CmdLevel},
    {"state", 0, 0, "state                  print the state as one line of JSON", CmdState},
    {"mode", 0, 0, "mode                   print the mode as JSON", CmdMode},
    {"region", 0, 0, "region                 print the window's shape polygon as JSON", CmdRegion},
    {"png", 1, 2,
     "png PATH [full|shaped] write the window as PNG (the whole surface; black outside the shape)",
     CmdPng},
    {"wheel", 1, 1, "wheel N                turn the mouse wheel N notches (> 0: up)", CmdWheel},
    {"sounddone", 1, 1, "sounddone CH           the sound on channel CH has ended", CmdSoundDone},
    {"musicend", 0, 0, "musicend               the piece of music has ended", CmdMusicEnd},
    {"deactivate", 0, 0, "deactivate             the window loses the keyboard or is minimised",
     CmdDeactivate},
    {"close", 0, 0, "close                  close the window", CmdClose},
};

}  // namespace

std::vector<std::string> SplitLine(const std::string& line) {
  // Everything from the first '#' is a comment, even inside a word, so a path can't contain one.
  // Without a '#', find returns npos and the whole line is kept. A blank or comment line gives no
  // words.
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The caller must not pass an empty list, since words[0] is read at once.
bool RunCommand(Sim& sim, const Words& words, std::string& error) {
  for (const Command& c : Commands) {
    if (words[0] != c.name) continue;
    // "click 5 7" has three words and so two arguments, within the 2 to 3 its row allows.
    const size_t args = words.size() - 1;
    if (args < c.minArgs || args > c.maxArgs) {
      error = std::string("usage: ") + c.usage;
      return false;
    }
    // The result is held back so that the close check runs after every handler, failed ones
    // included. Any command that leaves the platform closed thus gets OnClose, and the Destroyed
    // test skips a form that is already gone.
    const bool ok = c.run(sim, words, error);
    // A closed window is destroyed, as the program's loop does when it ends.
    if (sim.plat.closed && !sim.form->Destroyed) sim.form->OnClose();
    return ok;
  }
  error = "unknown command: " + words[0];
  return false;
}

std::string CommandHelp() {
  std::string text;
  for (const Command& c : Commands) text += std::string("  ") + c.usage + "\n";
  return text;
}

}  // namespace vortago::sim

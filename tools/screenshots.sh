#!/usr/bin/env bash
# Plays the real game under a private Xvfb with xdotool and writes PNG screenshots of its screens.
# Usage: tools/screenshots.sh [BUILD_DIR] [OUT_DIR]   (defaults: build, BUILD_DIR/shots)
set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ROOT/tests/e2e/e2e_common.bash"

BUILD_DIR=$(realpath "${1:-build}")
OUT_DIR=${2:-$BUILD_DIR/shots}
mkdir -p "$OUT_DIR"
OUT_DIR=$(realpath "$OUT_DIR")

WIN_X=112 # the 800 x 608 window of an 8 x 6 board on a 1024 x 768 screen
WIN_Y=80
WINDOW_AREA="800x608+$WIN_X+$WIN_Y"

# Window points of the menu buttons (middle of each button).
BTN_SAVE="240 566"
BTN_LOAD="240 586"
BTN_RECORDS="560 546"
BTN_PAUSE="560 566"
BTN_HELP="560 586"
BTN_SETTINGS="214 520"
BTN_FASTER="368 546"

e2e_setup "$BUILD_DIR/vortago" "$BUILD_DIR" with-data
start_xvfb

# shot <name> [full]: the window (or the whole screen) as OUT_DIR/<name>.png.
shot() {
  local raw="$E2E_TMP/raw.png"
  screenshot "$raw"
  if [[ "${2:-}" == full ]]; then
    cp "$raw" "$OUT_DIR/$1.png"
  else
    convert "$raw" -crop "$WINDOW_AREA" +repage "$OUT_DIR/$1.png"
  fi
  echo "wrote $OUT_DIR/$1.png"
}

pointer_away() { move_pointer 20 20; }

tooltip_shown() { [[ "$(game_visible_windows | wc -l)" -eq 2 ]]; }

# Rests the pointer on a window point for a few ticks, so that the game notices it.
hover() {
  move_pointer $(($1 + WIN_X)) $(($2 + WIN_Y))
  sleep 0.3
}

# click_button X Y: a left click on a menu button at window point (X, Y), then the pointer leaves.
click_button() {
  hover "$1" "$2"
  xdotool click 1
  sleep 0.2
  pointer_away
  sleep 0.3
}

keys() {
  focus_game
  xdotool key --delay 80 "$@"
  sleep 0.3
}

# wait_still <seconds> [area]: waits until the window (or a screen area WxH+X+Y of it) has not
# changed for a second: a banner or panel instead of the running game, whose car and fuel figure
# change on every step. Fails after <seconds>.
wait_still() {
  local seconds=$1 area=${2:-$WINDOW_AREA} a="$E2E_TMP/still_a.png" b="$E2E_TMP/still_b.png"
  screenshot "$a"
  for _ in $(seq "$seconds"); do
    sleep 1
    screenshot "$b"
    [[ "$(pixels_differing "$a" "$b" "$area")" == 0 ]] && return 0
    mv "$b" "$a"
    alive "$GAME_PID" || fail "the game ended"
  done
  fail "the window kept changing for $seconds s"
}

# wait_changing <seconds> <area>: waits until a screen area WxH+X+Y changes within half a second.
wait_changing() {
  local seconds=$1 area=$2 a="$E2E_TMP/change_a.png" b="$E2E_TMP/change_b.png"
  for _ in $(seq $((seconds * 2))); do
    screenshot "$a"
    sleep 0.5
    screenshot "$b"
    [[ "$(pixels_differing "$a" "$b" "$area")" != 0 ]] && return 0
    alive "$GAME_PID" || fail "the game ended"
  done
  fail "$area did not change for $seconds s"
}

# write_save <file>: a save file with two crafted games on an 8 x 6 board: slot 1 on level 1,
# slot 2 on level 20. Their board is a short round trip: the car turns from the top of the start
# road into cell (1, 1), picks up the only flag there, goes down into (1, 2), spins on oil, comes
# back up and turns left into the start road, down to the start. The empty place is (8, 6).
write_save() {
  python3 - "$1" <<'PY'
import math, sys

COLS, ROWS = 8, 6

def shift(n):
    return round(abs(math.sin(0.15 * n)) * 11.0)

def scramble(key, text):
    return bytes((b + shift(key + p)) % 256 for p, b in enumerate(text))

def cell(kind, obj=0, ox=0, oy=0):
    return [kind, 0, 0, obj, 0, 0, ox, 0, 0, oy]

def board():
    rows = []
    for r in range(1, ROWS + 1):
        row = []
        for c in range(1, COLS + 2):
            if c == COLS + 1:
                row.append(cell(6 if r == ROWS else 5 if r == 1 else 3))  # the right road
            elif (c, r) == (1, 1):
                row.append(cell(10, 2, 40, 28))  # curves bottom-left and top-right, a flag
            elif (c, r) == (1, 2):
                row.append(cell(3, 5, 30, 25))  # straight up-down, oil
            elif (c, r) == (COLS, ROWS):
                row.append(cell(0))
            else:
                row.append(cell(1))
        rows.append(row)
    return rows

# slot: (name, level, score, fuel)
games = {1: ("LEVEL1", 1, 0, 700), 2: ("LEVEL20", 20, 5000, 900)}
car = [12, 0, 0, ROWS, 0, 0]  # step, heading (up), column, row, entry and exit directions
lines = []
for i in range(1, 11):
    name, level, score, fuel = games.get(i, ("", 0, 0, 0))
    cols, rows = (COLS, ROWS) if level else (0, 0)
    text = chr(40) + "0".ljust(6) + "???".ljust(8) + chr(level + 40) + chr(cols + 40)
    text += chr(rows + 40) + name.ljust(8) + str(score).ljust(6) + str(fuel).ljust(5)
    text += "".ljust(8) + "".join(chr(v + 40) for v in (car if level else [0] * 6)) + str(i - 1)
    lines.append(scramble(i, text.encode("latin-1")))
for slot in games:
    for row in board():
        text = bytes([64 + slot]) + bytes(v + 64 for c in row for v in c)
        lines.append(scramble(slot, text))
with open(sys.argv[1], "wb") as f:
    f.write(b"".join(line + b"\r\n" for line in lines))
PY
}

# load_slot <n>: from any mode with the Load button, loads slot n and lets the pointer go.
load_slot() {
  click_button $BTN_LOAD
  keys Up Up Up Up Up Up Up Up Up
  for _ in $(seq $(($1 - 1))); do keys Down; done
  keys Return
}

# --- A game on a generated level ------------------------------------------------------------
start_game
wait_game_window
pointer_away
sleep 1.5
shot about_panel

keys Escape
sleep 5 # 100 ticks of play
shot level1_play
convert "$OUT_DIR/level1_play.png" -crop 300x110+250+498 +repage "$OUT_DIR/status_display.png"
echo "wrote $OUT_DIR/status_display.png"

# One of the two arrows moves a tile (the other finds the slide running), and the shot follows at once.
focus_game
xdotool key Left Right
shot tile_sliding
sleep 0.5

click_button $BTN_SAVE
keys q a 1
shot save_panel
keys Return

click_button $BTN_PAUSE
shot pause_banner
keys Escape

click_button $BTN_HELP
shot help_top
keys Down Down Down Down Down Down Down Down Down Down Down Down Down Down
shot help_scrolled
keys Escape

click_button $BTN_RECORDS
shot best_results
keys Escape

click_button $BTN_SETTINGS
shot settings
keys Escape

click_button $BTN_LOAD
shot load_panel
keys Escape

hover $BTN_FASTER # the tooltip shows 8 ticks after the pointer came, for 15 ticks
wait_for 3 tooltip_shown || fail "no tooltip over the faster button"
shot tooltip_faster full
pointer_away
click_button $BTN_FASTER
wait_still 120
shot game_over
stop_pid "$GAME_PID"
GAME_PID=""

# --- Crafted games: a level passed, a best result, the last level ---------------------------
mkdir -p "$SAVE_DIR"
write_save "$SAVE_DIR/kelvo.sav" # where the game keeps its save
start_game
wait_game_window
pointer_away
sleep 1
keys Escape
load_slot 1
sleep 0.5
click_button $BTN_FASTER
wait_still 60
shot level_passed
keys space
sleep 1
wait_still 120 # the next level's car leaves the road
keys Escape
sleep 0.5
keys q a
shot name_entry
keys Return
sleep 0.5
shot best_results_new_row

load_slot 2
sleep 0.5
click_button $BTN_FASTER
# The congratulation's first spinning car stands on plain tiles that no car drives over.
wait_changing 90 "60x60+$((WIN_X + 190))+$((WIN_Y + 254))"
shot congratulation
stop_pid "$GAME_PID"
GAME_PID=""
echo "done: screenshots in $OUT_DIR"

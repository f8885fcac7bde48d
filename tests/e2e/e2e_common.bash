# Shared steps of the end-to-end tests: a private Xvfb, a temp working folder with the data
# files, starting and stopping the game, screenshots and pixel comparisons. Sourced, not run.

set -u

E2E_TMP=""
XVFB_PID=""
GAME_PID=""

fail() {
  echo "FAIL: $*" >&2
  if [[ -n "$E2E_TMP" && -s "$E2E_TMP/game.err" ]]; then
    echo "--- game stderr ---" >&2
    tail -n 20 "$E2E_TMP/game.err" >&2
  fi
  exit 1
}

# Whether a process we started still runs (a finished child stays a zombie until waited for).
alive() {
  local state
  state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
  [[ -n "$state" && "$state" != Z ]]
}

# Stops a process we started: TERM, then KILL after a grace period.
stop_pid() {
  local pid=$1
  [[ -z "$pid" ]] && return 0
  alive "$pid" || { wait "$pid" 2>/dev/null; return 0; }
  kill -TERM "$pid" 2>/dev/null
  for _ in $(seq 30); do
    alive "$pid" || break
    sleep 0.1
  done
  alive "$pid" && kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}

cleanup() {
  stop_pid "$GAME_PID"
  stop_pid "$XVFB_PID"
  [[ -n "$E2E_TMP" ]] && rm -rf "$E2E_TMP"
}

# e2e_setup <vortago> <run-dir> [with-data]: the temp folders; with-data copies kelvo.pal/.spr.
e2e_setup() {
  VORTAGO=$(realpath "$1")
  RUN_DIR=$2
  [[ -x "$VORTAGO" ]] || fail "no program at $1"
  E2E_TMP=$(mktemp -d /tmp/vortago-e2e.XXXXXX)
  trap cleanup EXIT
  WORK="$E2E_TMP/work"
  SAVE_DIR="$E2E_TMP/data/vortago"  # where the game keeps kelvo.sav
  mkdir -p "$WORK" "$E2E_TMP/runtime" "$E2E_TMP/config" "$E2E_TMP/data"
  chmod 700 "$E2E_TMP/runtime"
  if [[ "${3:-}" == with-data ]]; then
    for f in kelvo.pal kelvo.spr; do
      [[ -f "$RUN_DIR/$f" ]] || fail "$RUN_DIR/$f is missing (the build makes it)"
      cp "$RUN_DIR/$f" "$WORK/"
    done
  fi
}

# start_xvfb [WIDTHxHEIGHT]: starts Xvfb (1024x768 unless told) on a display number it picks
# itself (-displayfd) and waits until it answers.
start_xvfb() {
  command -v Xvfb >/dev/null || fail "Xvfb is not installed"
  local fdfile="$E2E_TMP/display"
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -noreset -nolisten tcp 3>"$fdfile" \
    >"$E2E_TMP/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    if [[ -s "$fdfile" ]]; then
      export DISPLAY=":$(head -n 1 "$fdfile" | tr -d '[:space:]')"
      if xdpyinfo >/dev/null 2>&1; then return 0; fi
    fi
    alive "$XVFB_PID" || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    sleep 0.1
  done
  fail "Xvfb did not answer within 10 s"
}

# Runs a command in the environment the game runs in: private lock, settings and data folders,
# no sound card.
in_game_env() {
  env XDG_RUNTIME_DIR="$E2E_TMP/runtime" XDG_CONFIG_HOME="$E2E_TMP/config" \
    XDG_DATA_HOME="$E2E_TMP/data" SDL_AUDIODRIVER=dummy "$@"
}

# Starts the game in the working folder, in the background (GAME_PID).
start_game() {
  (cd "$WORK" && exec env XDG_RUNTIME_DIR="$E2E_TMP/runtime" XDG_CONFIG_HOME="$E2E_TMP/config" \
    XDG_DATA_HOME="$E2E_TMP/data" SDL_AUDIODRIVER=dummy "$VORTAGO" "$@" \
    >"$E2E_TMP/game.out" 2>"$E2E_TMP/game.err") &
  GAME_PID=$!
}

# Ids of the visible windows named like the game's main window.
game_windows() {
  xdotool search --onlyvisible --name '^VORTAGO v1\.7$' 2>/dev/null
}

# Waits up to 15 s for the game's window and sets WID; fails if the game dies first.
wait_game_window() {
  for _ in $(seq 150); do
    WID=$(game_windows | head -n 1)
    if [[ -n "$WID" ]]; then return 0; fi
    alive "$GAME_PID" || fail "the game ended before showing its window"
    sleep 0.1
  done
  fail "no game window within 15 s"
}

# Waits up to <seconds> for process <pid> to end; its exit status in EXIT_STATUS.
wait_exit() {
  local pid=$1 seconds=$2
  for _ in $(seq $((seconds * 10))); do
    if ! alive "$pid"; then
      wait "$pid"
      EXIT_STATUS=$?
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# "WIDTHxHEIGHT+X+Y" of a window.
window_geometry() {
  xwininfo -id "$1" | sed -n 's/^ *-geometry *//p'
}

screenshot() {
  import -window root "$1"
}

# Pixels that differ between two pictures inside a screen rectangle WxH+X+Y.
pixels_differing() {
  compare -metric AE "$1[$3]" "$2[$3]" null: 2>&1 | cut -d' ' -f1
}

# Moves the pointer to (x, y) so that the game notices: SDL refreshes its global mouse
# position only on pointer events, so the move ends with a small wiggle.
move_pointer() {
  xdotool mousemove "$1" "$2" mousemove_relative 1 0 mousemove_relative -- -1 0
}

# Number of rectangles in a window's bounding shape, as the X server holds it (1 = rectangular).
# shape_rectangles <window> [<out.pgm> <width> <height>]: also writes the shape as a picture,
# white inside and black outside. shape_rectangles <window> --grid <n>: fails unless there is
# more than one rectangle and every one lies on the n-pixel grid.
shape_rectangles() {
  python3 - "$@" <<'PY'
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
xext = ctypes.CDLL("libXext.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

class XRectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort)]

xext.XShapeGetRectangles.restype = ctypes.POINTER(XRectangle)
xext.XShapeGetRectangles.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                     ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
count, ordering = ctypes.c_int(0), ctypes.c_int(0)
SHAPE_BOUNDING = 0
rects = xext.XShapeGetRectangles(display, int(sys.argv[1], 0), SHAPE_BOUNDING,
                                 ctypes.byref(count), ctypes.byref(ordering))
print(count.value)
if len(sys.argv) > 2 and sys.argv[2] == "--grid":
    n = int(sys.argv[3])
    off = [r for r in rects[:count.value] if r.x % n or r.y % n or r.width % n or r.height % n]
    if count.value < 2 or off:
        sys.exit(1)
elif len(sys.argv) > 2:
    width, height = int(sys.argv[3]), int(sys.argv[4])
    mask = bytearray(width * height)
    for r in rects[:count.value]:
        for y in range(max(r.y, 0), min(r.y + r.height, height)):
            lo, hi = max(r.x, 0), min(r.x + r.width, width)
            mask[y * width + lo:y * width + hi] = b"\xff" * max(hi - lo, 0)
    with open(sys.argv[2], "wb") as out:
        out.write(b"P5 %d %d 255\n" % (width, height) + bytes(mask))
if rects:
    x11.XFree(rects)
x11.XCloseDisplay(display)
PY
}

# sim_shape_agrees <shape.pgm> <n>: the window's real shape (from shape_rectangles) cut out of
# vortago-sim's picture of the first window, grown n times, is exactly vortago-sim's shaped
# picture grown n times: the driver shows the same pixels as the window.
sim_shape_agrees() {
  local sim plain="$E2E_TMP/sim_plain.png" shaped="$E2E_TMP/sim_shaped.png" grow=$(($2 * 100))
  sim="$(dirname "$VORTAGO")/tools/vortago-sim/vortago-sim"
  [[ -x "$sim" ]] || fail "no vortago-sim at $sim"
  printf 'tick 3\npng %s\npng %s shaped\n' "$plain" "$shaped" |
    in_game_env "$sim" --data "$RUN_DIR" - >/dev/null 2>&1 || fail "vortago-sim could not write its pictures"
  convert "$plain" -sample "$grow%" "$1" -compose multiply -composite "$E2E_TMP/sim_cut.png"
  convert "$shaped" -sample "$grow%" "$E2E_TMP/sim_shaped_grown.png"
  local differ
  differ=$(compare -metric AE "$E2E_TMP/sim_cut.png" "$E2E_TMP/sim_shaped_grown.png" null: 2>&1 |
    cut -d' ' -f1)
  [[ "$differ" == 0 ]] || { echo "$differ pixels differ between the window's shape and vortago-sim's" >&2; return 1; }
}

# Retries a command every 0.1 s for up to <seconds>; true as soon as it succeeds.
wait_for() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Gives the game's window the keyboard focus (there is no window manager to do it).
focus_game() {
  timeout 5 xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
}

# Ids of the game's visible windows: the main window, and the tooltip while it shows.
game_visible_windows() {
  xdotool search --onlyvisible --classname '^vortago$' 2>/dev/null
}

# wait_still <seconds> [area]: waits until a screen area WxH+X+Y (the whole screen by default)
# looks the same in two shots a few ticks apart: a panel or banner instead of the running game,
# whose car and fuel figure change on every step. Fails after <seconds>.
wait_still() {
  local seconds=$1 area=${2:-1024x768+0+0} a="$E2E_TMP/still_a.png" b="$E2E_TMP/still_b.png"
  local deadline=$((SECONDS + seconds))
  screenshot "$a"
  while ((SECONDS <= deadline)); do
    sleep 0.25
    screenshot "$b"
    [[ "$(pixels_differing "$a" "$b" "$area")" == 0 ]] && return 0
    mv "$b" "$a"
    [[ -z "$GAME_PID" ]] || alive "$GAME_PID" || fail "the game ended"
  done
  fail "$area kept changing for $seconds s"
}

# wait_differs <seconds> <reference.png> <area> [pixels]: waits until more than <pixels> (default
# 0) pixels of a screen area WxH+X+Y differ from the reference picture. Fails after <seconds>.
wait_differs() {
  local seconds=$1 ref=$2 area=$3 least=${4:-0} now="$E2E_TMP/differs.png"
  local deadline=$((SECONDS + seconds))
  while ((SECONDS <= deadline)); do
    screenshot "$now"
    (($(pixels_differing "$ref" "$now" "$area") > least)) && return 0
    [[ -z "$GAME_PID" ]] || alive "$GAME_PID" || fail "the game ended"
    sleep 0.1
  done
  fail "$area did not change within $seconds s"
}

# hover_button <x> <y> <area>: rests the pointer on the menu button at screen point (x, y) until
# the game lights it (its screen area WxH+X+Y changes), so that a click now presses it.
hover_button() {
  screenshot "$E2E_TMP/unlit.png"
  move_pointer "$1" "$2"
  wait_differs 5 "$E2E_TMP/unlit.png" "$3"
}

# The game's main window and its tooltip, while the tooltip shows.
tooltip_shown() { [[ "$(game_visible_windows | wc -l)" -eq 2 ]]; }
tooltip_gone() { [[ "$(game_visible_windows | wc -l)" -eq 1 ]]; }

# click_close <x> <y>: the close button shows no light; its tooltip tells that the game has seen
# the pointer on it. Then a click.
click_close() {
  move_pointer "$1" "$2"
  wait_for 5 tooltip_shown || fail "no tooltip over the close button"
  xdotool click 1
}

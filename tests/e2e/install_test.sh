#!/usr/bin/env bash
# The installed game: `cmake --install` into a temporary DESTDIR puts every file in its place and
# the desktop entry and the AppStream entry validate; the installed program, started from an
# empty folder, answers its options, refuses to start without data or display, finds its data,
# saves into the XDG data home, lets a second copy go with one line, and pauses a game when its
# window loses the keyboard (but not for its own tooltip).
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$1" "$2"
BUILD=$(dirname "$VORTAGO")
STAGE="$E2E_TMP/stage"

DESTDIR="$STAGE" cmake --install "$BUILD" >"$E2E_TMP/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -n 5 "$E2E_TMP/install.log")"
PROGRAM=$(find "$STAGE" -path '*/bin/vortago' -type f | head -n 1)
[[ -x "$PROGRAM" ]] || fail "no bin/vortago in the installed tree"
PREFIX=$(dirname "$(dirname "$PROGRAM")")
for f in share/vortago/kelvo.pal share/vortago/kelvo.spr share/applications/vortago.desktop \
  share/icons/hicolor/48x48/apps/vortago.png share/icons/hicolor/256x256/apps/vortago.png \
  share/man/man6/vortago.6.gz; do
  [[ -s "$PREFIX/$f" ]] || fail "the install has no $f"
done
ls "$PREFIX"/share/vortago/*.mid >/dev/null 2>&1 || fail "the install has no music"
metainfo=$(ls "$PREFIX"/share/metainfo/*.metainfo.xml 2>/dev/null | head -n 1)
[[ -n "$metainfo" ]] || fail "the install has no AppStream entry"
desktop-file-validate "$PREFIX/share/applications/vortago.desktop" ||
  fail "desktop-file-validate refused the desktop entry"
appstreamcli validate --no-net "$metainfo" >"$E2E_TMP/appstream.log" 2>&1 ||
  fail "appstreamcli refused $metainfo: $(cat "$E2E_TMP/appstream.log")"
zcat "$PREFIX/share/man/man6/vortago.6.gz" | grep -q '^\.TH VORTAGO 6' || fail "the man page"
echo "ok: installed into $PREFIX, the desktop entry and $(basename "$metainfo") validate"

EMPTY="$E2E_TMP/empty"
mkdir -p "$EMPTY"
# run_installed <label> <expected status> <args...>: the installed program from the empty folder,
# without a display; its stdout and stderr in $E2E_TMP/<label>.out and .err.
run_installed() {
  local label=$1 expected=$2 status=0
  shift 2
  (cd "$EMPTY" && exec env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$E2E_TMP/runtime" \
    XDG_CONFIG_HOME="$E2E_TMP/config" XDG_DATA_HOME="$E2E_TMP/data" SDL_AUDIODRIVER=dummy \
    timeout 10 "$PROGRAM" "$@" >"$E2E_TMP/$label.out" 2>"$E2E_TMP/$label.err") || status=$?
  [[ "$status" -eq "$expected" ]] ||
    fail "$label: status $status, expected $expected; stderr: $(cat "$E2E_TMP/$label.err")"
  echo "ok: $label: status $status; stdout: $(head -n 1 "$E2E_TMP/$label.out");" \
    "stderr: $(head -n 1 "$E2E_TMP/$label.err")"
}

run_installed help 0 --help
grep -q '^Usage: vortago \[OPTION\]\.\.\.' "$E2E_TMP/help.out" || fail "--help printed no usage"
run_installed version 0 --version
[[ "$(cat "$E2E_TMP/version.out")" =~ ^vortago\ [0-9]+\.[0-9]+$ ]] || fail "--version printed no version"
run_installed unknown-option 2 --fullscreen-please
[[ "$(head -n 1 "$E2E_TMP/unknown-option.err")" == "vortago: unknown option --fullscreen-please" ]] ||
  fail "unknown option: $(head -n 1 "$E2E_TMP/unknown-option.err")"
grep -q '^Usage:' "$E2E_TMP/unknown-option.err" || fail "an unknown option printed no usage"
run_installed no-display 1
grep -qx "vortago: cannot open display: neither DISPLAY nor WAYLAND_DISPLAY is set" \
  "$E2E_TMP/no-display.err" || fail "no display: $(cat "$E2E_TMP/no-display.err")"
mv "$PREFIX/share/vortago/kelvo.spr" "$E2E_TMP/kelvo.spr.away"
run_installed missing-data 1
mv "$E2E_TMP/kelvo.spr.away" "$PREFIX/share/vortago/kelvo.spr"
grep -qF "Извините, файл kelvo.spr не найден !" "$E2E_TMP/missing-data.err" ||
  fail "missing data: $(cat "$E2E_TMP/missing-data.err")"
grep -qxF "  $PREFIX/share/vortago/" "$E2E_TMP/missing-data.err" ||
  fail "the installed data folder is not among the folders tried"

# The game itself, from the empty folder.
start_xvfb
WORK=$EMPTY
WIN_X=112 # the first level's 800 x 608 window on a 1024 x 768 screen
WIN_Y=80
WINDOW_AREA="800x608+$WIN_X+$WIN_Y"
# The status line's figures: the fuel burns while a game runs and stands still while it is paused
# (the flags on the road columns wave in every mode).
STATUS_AREA="340x16+$((WIN_X + 230))+$((WIN_Y + 511))"
SAVE_BUTTON="352 646"
SAVE_AREA="80x20+312+636"
CLOSE_BUTTON="886 90"
PANEL_AREA="212x346+$((WIN_X + 294))+$((WIN_Y + 120))"
VORTAGO=$PROGRAM
start_game
wait_game_window
xprop -id "$WID" _NET_WM_ICON | grep -q 'Icon (64 x 64)' || fail "the window has no icon"
echo "ok: the window has its 64 x 64 icon"
move_pointer 20 20
wait_still 10 "$WINDOW_AREA"
focus_game
screenshot "$E2E_TMP/about.png"
xdotool key Escape
wait_differs 5 "$E2E_TMP/about.png" "$WINDOW_AREA"

# Saving writes kelvo.sav into the data home; the empty folder stays empty.
hover_button $SAVE_BUTTON "$SAVE_AREA"
screenshot "$E2E_TMP/panel_before.png"
xdotool click 1
move_pointer 20 20
wait_differs 5 "$E2E_TMP/panel_before.png" "$PANEL_AREA" 5000
focus_game
xdotool key --delay 80 i n s t Return
save_written() { [[ -s "$E2E_TMP/data/vortago/kelvo.sav" ]]; }
wait_for 5 save_written || fail "saving did not write $E2E_TMP/data/vortago/kelvo.sav"
[[ -z "$(ls -A "$EMPTY")" ]] || fail "the game wrote into the folder it was started in: $(ls -A "$EMPTY")"
echo "ok: saved into $E2E_TMP/data/vortago/kelvo.sav"

# moving: the fuel figure changed between two shots. It changes about every 2 s, so one pair of
# shots proves nothing either way: ask with wait_for over a few seconds.
moving() {
  screenshot "$E2E_TMP/m1.png"
  sleep 0.6
  screenshot "$E2E_TMP/m2.png"
  (($(pixels_differing "$E2E_TMP/m1.png" "$E2E_TMP/m2.png" "$STATUS_AREA") > 0))
}
wait_for 6 moving || fail "the saved game does not run"

# The tooltip takes the keyboard for a moment: that pauses nothing.
move_pointer $CLOSE_BUTTON
wait_for 5 tooltip_shown || fail "no tooltip over the close button"
move_pointer 20 20
wait_for 5 tooltip_gone || fail "the tooltip stayed"
wait_for 6 moving || fail "the game stopped after its own tooltip"
echo "ok: the game's own tooltip does not pause it"

# A second copy: one line on stderr, status 0.
(cd "$EMPTY" && exec env XDG_RUNTIME_DIR="$E2E_TMP/runtime" XDG_CONFIG_HOME="$E2E_TMP/config" \
  XDG_DATA_HOME="$E2E_TMP/data" SDL_AUDIODRIVER=dummy timeout 10 "$PROGRAM" \
  >"$E2E_TMP/second.out" 2>"$E2E_TMP/second.err")
status=$?
[[ "$status" -eq 0 && "$(wc -l <"$E2E_TMP/second.err")" -eq 1 ]] ||
  fail "second copy: status $status, stderr '$(cat "$E2E_TMP/second.err")'"
echo "ok: second copy: status $status; stderr: $(cat "$E2E_TMP/second.err")"

# Another program takes the keyboard: the game pauses, and stays paused when it comes back.
focus_game
wait_for 6 moving || fail "the game does not run before the focus test"
xmessage -geometry 200x50+0+0 "another program" >/dev/null 2>&1 &
COVER_PID=$!
cover_window() { OTHER=$(xdotool search --onlyvisible --name '^xmessage$' 2>/dev/null | head -n 1); [[ -n "$OTHER" ]]; }
wait_for 5 cover_window || fail "the other program's window did not show"
timeout 5 xdotool windowfocus --sync "$OTHER" 2>/dev/null || xdotool windowfocus "$OTHER"
wait_still 5 "$STATUS_AREA"
focus_game
wait_for 4 moving && fail "the game ran on when its window came back"
screenshot "$E2E_TMP/paused.png"
stop_pid "$COVER_PID"
echo "ok: losing the keyboard paused the game; it stays paused when the window comes back"

# Ctrl+Q closes the game as its close button does.
focus_game
xdotool key ctrl+q
wait_exit "$GAME_PID" 5 || fail "Ctrl+Q did not close the game"
GAME_PID=""
[[ "$EXIT_STATUS" -eq 0 ]] || fail "the game ended with status $EXIT_STATUS"
[[ -s "$E2E_TMP/config/vortago/registry.ini" ]] || fail "closing did not write the settings"
echo "ok: Ctrl+Q closed the game (status $EXIT_STATUS)"
echo "PASS"

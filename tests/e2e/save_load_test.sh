#!/usr/bin/env bash
# A game saved in slot 1 comes back after the program has been closed and started again: loading
# the slot restores the saved board, not the new one the fresh start has built.
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$1" "$2" with-data
start_xvfb

WIN_X=112 # the first level's 800 x 608 window on a 1024 x 768 screen
WIN_Y=80
SAVE_BUTTON="352 646" # screen points of the menu buttons, and their screen areas
SAVE_AREA="80x20+312+636"
LOAD_BUTTON="352 666"
LOAD_AREA="80x20+312+656"
CLOSE_BUTTON="886 90"
WINDOW_AREA="800x608+$WIN_X+$WIN_Y"
PANEL_AREA="212x346+$((WIN_X + 294))+$((WIN_Y + 120))" # where the save and load panels open
# Board rows 1 and 6 (screen y of their top edges): the about panel leaves them uncovered and
# no car drives there while the first car is on its start road.
CELL_ROWS="$((WIN_Y + 20)) $((WIN_Y + 420))"
CELL_COLUMNS=8

press_keys() {
  focus_game
  xdotool key --delay 80 "$@"
}

# press_keys_changing <area> <keys...>: presses the keys and waits until the screen area changes.
press_keys_changing() {
  local area=$1
  shift
  screenshot "$E2E_TMP/keys_before.png"
  press_keys "$@"
  wait_differs 20 "$E2E_TMP/keys_before.png" "$area"
}

# click_button <x> <y> <area>: a click on a menu button once the game has lit it, then the
# pointer leaves; returns when the panel the button opens has appeared.
click_button() {
  hover_button "$1" "$2" "$3"
  screenshot "$E2E_TMP/panel_before.png"
  xdotool click 1
  move_pointer 20 20
  wait_differs 20 "$E2E_TMP/panel_before.png" "$PANEL_AREA" 5000
}

start_on_about_panel() {
  start_game
  wait_game_window
  move_pointer 20 20
  wait_still 10 "$WINDOW_AREA"
}

# cells_alike <a.png> <b.png>: how many of the checked tile cells look the same in both pictures
# (fewer than 1 in 16 of their pixels differ).
cells_alike() {
  local alike=0 y c diff
  for y in $CELL_ROWS; do
    for c in $(seq "$CELL_COLUMNS"); do
      diff=$(pixels_differing "$1" "$2" "80x80+$((WIN_X + 80 * c))+$y")
      ((diff < 400)) && alike=$((alike + 1))
    done
  done
  echo "$alike"
}

# The first run: level 1, the board photographed, saved in slot 1 as "E2E", closed.
start_on_about_panel
press_keys_changing "$WINDOW_AREA" Escape
screenshot "$E2E_TMP/saved.png"
click_button $SAVE_BUTTON "$SAVE_AREA"
press_keys e 2 e Return
save_written() { [[ -s "$SAVE_DIR/kelvo.sav" ]]; }
wait_for 20 save_written || fail "saving did not write $SAVE_DIR/kelvo.sav"
click_close $CLOSE_BUTTON
wait_exit "$GAME_PID" 20 || fail "the game did not end after a click on the close button"
GAME_PID=""
[[ "$EXIT_STATUS" -eq 0 ]] || fail "the first run ended with status $EXIT_STATUS"

# The second run, in the same folder: a new board behind the about panel, then slot 1 loaded.
start_on_about_panel
screenshot "$E2E_TMP/fresh.png"
press_keys_changing "$WINDOW_AREA" Escape
click_button $LOAD_BUTTON "$LOAD_AREA"
press_keys Return

total=$((2 * CELL_COLUMNS))
restored_as_saved() {
  screenshot "$E2E_TMP/restored.png"
  (($(cells_alike "$E2E_TMP/saved.png" "$E2E_TMP/restored.png") == total))
}
wait_for 20 restored_as_saved ||
  fail "only $(cells_alike "$E2E_TMP/saved.png" "$E2E_TMP/restored.png") of $total tile cells match the saved board"
as_saved=$total
as_fresh=$(cells_alike "$E2E_TMP/fresh.png" "$E2E_TMP/restored.png")
((as_fresh <= total - 3)) ||
  fail "the restored board looks like the fresh one ($as_fresh of $total cells alike)"
echo "ok: $as_saved of $total cells as saved, $as_fresh like the fresh board"
echo "PASS"

#!/usr/bin/env bash
# Keys and clicks reach the game: Esc on the about panel starts level 1, so does a click inside
# the panel, even one that comes with the keyboard focus, and a click on the close button ends
# the game through its orderly shutdown. The tooltip of the close button shows below it and
# hands the keyboard back when it goes.
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$1" "$2" with-data
start_xvfb

WINDOW_AREA="800x608+112+80"  # the first level's window on a 1024 x 768 screen
ABOUT_X=512                   # a point inside the about panel (window 400, 270)
ABOUT_Y=350
CLOSE_X=886                   # the close button (window 774, 10)
CLOSE_Y=90

# Starts the game and waits until its about panel stands still on the screen.
start_on_about_panel() {
  start_game
  wait_game_window
  move_pointer 20 20  # away from the window: no hover, no tooltip
  wait_still 10 "$WINDOW_AREA"
}

# Passes when <action...> changes the standing window by far more than a few pixels: level 1
# starting, not a flag waving.
expect_picture_change() {
  local what=$1
  shift
  screenshot "$E2E_TMP/before.png"
  "$@"
  wait_differs 5 "$E2E_TMP/before.png" "$WINDOW_AREA" 5000 || fail "$what did not change the picture"
  echo "ok: $what changed the picture"
}

press_escape() {
  focus_game
  xdotool key Escape
}

# No focus_game here: the tooltip must have given the keyboard back by itself.
press_escape_after_tooltip() {
  xdotool key Escape
}

# The tooltip's geometry: 16 high, just below the close button, ending at its left edge.
check_tooltip_geometry() {
  local id geometry
  for id in $(game_visible_windows); do
    [[ "$id" == "$WID" ]] && continue
    geometry=$(window_geometry "$id")
    [[ "$geometry" =~ ^([0-9]+)x16\+([0-9]+)\+100$ ]] || fail "tooltip geometry $geometry"
    ((BASH_REMATCH[1] + BASH_REMATCH[2] == 878)) || fail "tooltip $geometry does not end at x 878"
    echo "ok: tooltip at $geometry"
  done
}

# The keyboard goes to the screen's root, and the click comes in the same moment as the focus
# returns to the game: it counts like any other (SDL drops such clicks unless told otherwise, and
# without a window manager each tooltip moves the focus away and back).
click_about_panel_as_focus_returns() {
  xdotool windowfocus "$(xwininfo -root | awk '/Window id/ {print $4}')"
  sleep 0.3
  xdotool windowfocus "$WID" mousemove "$ABOUT_X" "$ABOUT_Y" click 1
}

stop_game() {
  stop_pid "$GAME_PID"
  GAME_PID=""
}

start_on_about_panel
expect_picture_change "Esc on the about panel" press_escape
stop_game

start_on_about_panel
move_pointer "$CLOSE_X" "$CLOSE_Y"
wait_for 3 tooltip_shown || fail "no tooltip over the close button"
check_tooltip_geometry
move_pointer 20 20
wait_for 3 tooltip_gone || fail "the tooltip stayed after the pointer left"
expect_picture_change "Esc after the tooltip" press_escape_after_tooltip
stop_game

start_on_about_panel
expect_picture_change "a click on the about panel as the focus returns" click_about_panel_as_focus_returns

# The close button answers once the pointer has rested on it for a few ticks.
click_close "$CLOSE_X" "$CLOSE_Y"
wait_exit "$GAME_PID" 5 || fail "the game did not end after a click on the close button"
GAME_PID=""
[[ "$EXIT_STATUS" -eq 0 ]] || fail "the game ended with status $EXIT_STATUS"
[[ -f "$E2E_TMP/config/vortago/registry.ini" ]] || fail "closing did not write the settings"
echo "PASS"

#!/usr/bin/env bash
# On a 3840 x 2160 screen the first level's window shows three times larger: 2400 x 1824,
# centred, every 3 x 3 block of it one colour, its shape the 1x outline grown three times, and a
# click on the grown "Help" button opens the help. F11 fills the screen with the picture on
# black and goes back to the window.
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$1" "$2" with-data
start_xvfb 3840x2160

WINDOW="2400x1824+720+168"
PANEL="1830x1260+990+288"  # the help panel, (90, 40)-(700, 460) at 1x: the flags beside it wave
HELP_X=$((720 + 560 * 3))  # the middle of the Help button, (560, 586) at 1x
HELP_Y=$((168 + 586 * 3))

# A 4K screenshot takes seconds: only the area needed is grabbed, quickly compressed.
grab() { import -window root -crop "$2" +repage -quality 10 "$1"; }
same() { [[ "$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1)" == 0 ]]; }

# grab_still <seconds> <area> <file>: waits until two grabs of the area agree; the last in <file>.
grab_still() {
  local deadline=$((SECONDS + $1))
  grab "$3" "$2"
  while ((SECONDS <= deadline)); do
    grab "$E2E_TMP/still.png" "$2"
    same "$3" "$E2E_TMP/still.png" && return 0
    mv "$E2E_TMP/still.png" "$3"
  done
  fail "$2 kept changing for $1 s"
}

# grab_differs <seconds> <area> <reference>: waits until the area differs from the reference.
grab_differs() {
  local deadline=$((SECONDS + $1))
  while ((SECONDS <= deadline)); do
    grab "$E2E_TMP/now.png" "$2"
    same "$3" "$E2E_TMP/now.png" || return 0
  done
  fail "$2 did not change within $1 s"
}

# Every 3 x 3 block of a picture is one colour: shrinking it by picking one pixel of each block
# and growing it back gives the same picture.
blocks_of_three() {
  local w h
  w=$(identify -format %w "$1")
  h=$(identify -format %h "$1")
  convert "$1" -sample $((w / 3))x$((h / 3))\! -sample "${w}x${h}"\! "$E2E_TMP/regrown.png"
  same "$1" "$E2E_TMP/regrown.png"
}

start_game
wait_game_window
is_window() { [[ "$(window_geometry "$WID")" == "$WINDOW" ]]; }
wait_for 5 is_window || fail "window geometry $(window_geometry "$WID"), expected $WINDOW"
move_pointer 20 20
grab_still 20 "$WINDOW" "$E2E_TMP/about.png"
blocks_of_three "$E2E_TMP/about.png" || fail "the window is not made of 3 x 3 blocks"
shape_rectangles "$WID" --grid 3 >/dev/null || fail "the window's shape is not the 1x outline grown 3 times"
shape_rectangles "$WID" "$E2E_TMP/shape.pgm" 2400 1824 >/dev/null || fail "could not read the shape"
sim_shape_agrees "$E2E_TMP/shape.pgm" 3 || fail "the window's shape is not vortago-sim's 1x shape grown 3 times"
echo "ok: $WINDOW in 3 x 3 blocks, shape on the 3-pixel grid"

# Esc starts level 1; the Help button then lights under the pointer and opens the help.
focus_game
xdotool key Escape
HELP_AREA="240x60+2280+1896"
grab "$E2E_TMP/unlit.png" "$HELP_AREA"
move_pointer "$HELP_X" "$HELP_Y"
grab_differs 20 "$HELP_AREA" "$E2E_TMP/unlit.png"
grab "$E2E_TMP/playing.png" "$WINDOW"
xdotool click 1
move_pointer 20 20  # no tooltip over the picture
grab_differs 20 "$WINDOW" "$E2E_TMP/playing.png"
grab_still 20 "$PANEL" "$E2E_TMP/help.png"
grab "$E2E_TMP/window.png" "$WINDOW"
blocks_of_three "$E2E_TMP/window.png" || fail "the help is not made of 3 x 3 blocks"
echo "ok: a click at the grown Help button opens the help"

focus_game
xdotool key F11
is_fullscreen() { [[ "$(window_geometry "$WID")" == "3840x2160+0+0" ]]; }
wait_for 5 is_fullscreen || fail "F11: geometry $(window_geometry "$WID")"
grab_still 20 "$PANEL" "$E2E_TMP/full.png"
same "$E2E_TMP/help.png" "$E2E_TMP/full.png" || fail "fullscreen shows another picture in the middle"
grab "$E2E_TMP/left.png" "720x2160+0+0"
[[ "$(convert "$E2E_TMP/left.png" -format '%[fx:maxima]' info:)" == 0 ]] ||
  fail "fullscreen is not black beside the picture"
echo "ok: F11 shows the picture on black"

focus_game
xdotool key F11
wait_for 5 is_window || fail "F11 again: geometry $(window_geometry "$WID")"
window_in_blocks() { grab "$E2E_TMP/back.png" "$WINDOW" && blocks_of_three "$E2E_TMP/back.png"; }
wait_for 20 window_in_blocks || fail "the window came back not made of 3 x 3 blocks"
echo "PASS: scaled window, Help at 3x, fullscreen and back"

#!/usr/bin/env bash
# The main window on a 1024 x 768 screen: exactly one window, 800 x 608 at (112, 80), and the X
# server holds a non-rectangular shape for it, the very shape of vortago-sim's shaped picture.
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$1" "$2" with-data
start_xvfb
start_game
wait_game_window

geometry_is_first_level() { [[ "$(window_geometry "$WID")" == "800x608+112+80" ]]; }
wait_for 5 geometry_is_first_level ||
  fail "window geometry $(window_geometry "$WID"), expected 800x608+112+80"

count=$(game_windows | wc -l)
[[ "$count" -eq 1 ]] || fail "expected one game window, found $count"

rects=$(shape_rectangles "$WID") || fail "could not read the window's shape"
((rects > 1)) || fail "the window's shape is a plain rectangle ($rects rectangle)"
shape_rectangles "$WID" "$E2E_TMP/shape.pgm" 800 608 >/dev/null || fail "could not read the shape"
sim_shape_agrees "$E2E_TMP/shape.pgm" 1 || fail "vortago-sim's shaped picture is not the window's shape"
echo "PASS: one window 800x608+112+80, shape of $rects rectangles"

#!/usr/bin/env bash
# A game recorded in the real window (--record) replays headless in vortago-sim and in the window
# (--replay) to the same state, tick for tick: keys, slides, a pause through the menu, a turn with
# the right button and the close button, with the music playing meanwhile.
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$1" "$2" with-data
start_xvfb
SIM="$(dirname "$VORTAGO")/tools/vortago-sim/vortago-sim"
[[ -x "$SIM" ]] || fail "no vortago-sim at $SIM"
REC="$E2E_TMP/game.rec"

# Screen points of the first level's window at (112, 80): the Pause button, a tile, the close
# button.
PAUSE_X=672 PAUSE_Y=646
TILE_X=472 TILE_Y=220
CLOSE_X=886 CLOSE_Y=90

# The pointer rests on a menu button until a game step lights it, then clicks it.
click_menu() {
  move_pointer "$1" "$2"
  sleep 0.4
  xdotool click 1
}

start_game --record "$REC"
wait_game_window
move_pointer 20 20
sleep 1
focus_game
xdotool key Escape
sleep 0.5
xdotool key Left
sleep 0.4
xdotool key Up
sleep 1
click_menu "$PAUSE_X" "$PAUSE_Y"
sleep 1
click_menu "$PAUSE_X" "$PAUSE_Y"
sleep 1
xdotool mousemove "$TILE_X" "$TILE_Y" click 3
sleep 5
click_menu "$CLOSE_X" "$CLOSE_Y"
wait_exit "$GAME_PID" 15 || fail "the recorded game did not close"
GAME_PID=""
((EXIT_STATUS == 0)) || fail "the recorded game ended with $EXIT_STATUS"

[[ "$(head -n 1 "$REC")" == "vortago-recording 1" ]] || fail "no recording in $REC"
end=$(tail -n 1 "$REC")
[[ "$end" =~ ^end\ ([0-9]+)\ [0-9a-f]{8}$ ]] || fail "the recording has no end line: $end"
ticks=${BASH_REMATCH[1]}
((ticks > 100)) || fail "only $ticks ticks recorded"
for what in "key 27 " "key 37 " "key 38 " "down right" "down left" "pointer "; do
  grep -q " $what" "$REC" || fail "the recording holds no '$what' event"
done
echo "ok: recorded $ticks ticks, $(grep -c ' hash ' "$REC") hashes, $(wc -l <"$REC") lines"

out=$(in_game_env "$SIM" --data "$RUN_DIR" --replay "$REC") || fail "headless replay: $out"
[[ "$out" == *"the same game to the end"* ]] || fail "headless replay: $out"
echo "ok: headless $out"

# Without its first slide the game goes another way, and the replay says where.
sed '0,/ key 37 /{/ key 37 /d}' "$REC" >"$E2E_TMP/changed.rec"
out=$(in_game_env "$SIM" --data "$RUN_DIR" --replay "$E2E_TMP/changed.rec") &&
  fail "a changed recording replayed as the same game: $out"
[[ "$out" == *"first difference at tick"* ]] || fail "changed recording: $out"
echo "ok: changed recording: $out"

start_game --replay "$REC"
wait_exit "$GAME_PID" 60 || fail "the replay in the window did not end"
GAME_PID=""
out=$(cat "$E2E_TMP/game.out")
((EXIT_STATUS == 0)) || fail "the replay in the window: $out"
[[ "$out" == *"the same game to the end"* ]] || fail "the replay in the window: $out"
echo "ok: in the window $out"

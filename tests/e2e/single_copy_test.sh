#!/usr/bin/env bash
# One running copy: a second start while the game runs ends at once with one line on stderr and
# without a window of its own; once the first copy has closed, the game starts again.
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$1" "$2" with-data
start_xvfb
start_game
wait_game_window

(cd "$WORK" && exec env XDG_RUNTIME_DIR="$E2E_TMP/runtime" XDG_CONFIG_HOME="$E2E_TMP/config" \
  XDG_DATA_HOME="$E2E_TMP/data" SDL_AUDIODRIVER=dummy "$VORTAGO" >"$E2E_TMP/second.out" \
  2>"$E2E_TMP/second.err") &
second=$!
if ! wait_exit "$second" 2; then
  stop_pid "$second"
  fail "the second copy was still running after 2 s"
fi
[[ "$EXIT_STATUS" -eq 0 ]] || fail "the second copy ended with status $EXIT_STATUS"
[[ "$(wc -l <"$E2E_TMP/second.err")" -eq 1 ]] ||
  fail "the second copy wrote: '$(cat "$E2E_TMP/second.err")', expected one line"
grep -q "already running" "$E2E_TMP/second.err" || fail "second copy: $(cat "$E2E_TMP/second.err")"
echo "ok: the second copy said: $(cat "$E2E_TMP/second.err") (status $EXIT_STATUS)"
count=$(game_windows | wc -l)
[[ "$count" -eq 1 ]] || fail "expected one game window, found $count"

# Closing the first copy releases the lock.
stop_pid "$GAME_PID"
GAME_PID=""
no_game_window() { [[ -z "$(game_windows)" ]]; }
wait_for 5 no_game_window || fail "the window stayed after the game ended"
start_game
wait_game_window
echo "PASS: the second copy ended at once; a new start after closing works"

#!/usr/bin/env bash
# One running copy: a second start while the game runs ends at once with one line on stderr and
# without a window of its own, and brings the running window up from under another program's;
# once the first copy has closed, the game starts again.
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$1" "$2" with-data
start_xvfb
start_game
wait_game_window

# Whether window $1 lies above window $2 (xwininfo lists the topmost first).
above() {
  local order
  order=$(xwininfo -root -children | grep -oE '^ +0x[0-9a-f]+' | tr -d ' ')
  local first
  first=$(grep -nxE "$(printf '0x%x' "$1")|$(printf '0x%x' "$2")" <<<"$order" | head -n 1)
  [[ "${first#*:}" == "$(printf '0x%x' "$1")" ]]
}
xmessage -geometry 600x400+200+150 "another program" >/dev/null 2>&1 &
COVER_PID=$!
cover_window() { OTHER=$(xdotool search --onlyvisible --name '^xmessage$' 2>/dev/null | head -n 1); [[ -n "$OTHER" ]]; }
wait_for 5 cover_window || fail "the covering window did not show"
above "$OTHER" "$WID" || fail "the covering window is not above the game"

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
grep -q "brought to the front" "$E2E_TMP/second.err" || fail "the second copy did not ring"
game_on_top() { above "$WID" "$OTHER"; }
wait_for 3 game_on_top || fail "the running game's window was not brought to the front"
echo "ok: the running window came up over the other program's"
stop_pid "$COVER_PID"
count=$(game_windows | wc -l)
[[ "$count" -eq 1 ]] || fail "expected one game window, found $count"

# Closing the first copy releases the lock.
stop_pid "$GAME_PID"
GAME_PID=""
no_game_window() { [[ -z "$(game_windows)" ]]; }
wait_for 5 no_game_window || fail "the window stayed after the game ended"
[[ "$(ls "$E2E_TMP/runtime")" == Kelvo_one_run ]] ||
  fail "the doorbell was left behind: $(ls "$E2E_TMP/runtime")"
start_game
wait_game_window
echo "PASS: the second copy ended at once; a new start after closing works"

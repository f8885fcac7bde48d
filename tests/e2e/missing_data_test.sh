#!/usr/bin/env bash
# Without its data files, or with a damaged one, the game says which file, names the folders it
# tried, and ends promptly with status 1; with no display the message goes to stderr only. With
# its data but no display it says so and ends with status 1 instead of running unseen.
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$1" "$2"

# A copy of the program in a folder of its own, so that no data file lies next to it.
mkdir -p "$E2E_TMP/bin"
cp "$VORTAGO" "$E2E_TMP/bin/vortago"
PROGRAM="$E2E_TMP/bin/vortago"
[[ ! -e /usr/local/share/vortago/kelvo.pal ]] ||
  fail "the game is installed in /usr/local: its data would be found there"

pal_message="Извините, файл kelvo.pal не найден !"
spr_message="Извините, файл kelvo.spr не найден !"

# run_case <label> <expected status> <expected stderr text> [program arguments...]: runs the
# program without a display in the folder $E2E_TMP/<label>.
run_case() {
  local label=$1 expected_status=$2 expected=$3 dir="$E2E_TMP/$1"
  shift 3
  mkdir -p "$dir"
  local start=$SECONDS status=0
  (cd "$dir" && exec env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$E2E_TMP/runtime" \
    XDG_CONFIG_HOME="$E2E_TMP/config" XDG_DATA_HOME="$E2E_TMP/data" SDL_AUDIODRIVER=dummy \
    timeout 10 "$PROGRAM" "$@" >"$dir/out" 2>"$dir/err") || status=$?
  [[ "$status" -ne 124 ]] || fail "$label: the program did not end within 10 s"
  ((SECONDS - start <= 3)) || fail "$label: the program took $((SECONDS - start)) s to end"
  [[ "$status" -eq "$expected_status" ]] || fail "$label: status $status, expected $expected_status"
  grep -qF "$expected" "$dir/err" || fail "$label: stderr was '$(cat "$dir/err")', expected '$expected'"
  echo "ok: $label (status $status): $(head -n 1 "$dir/err")"
}

# put <label> <file> <content: x for one byte, or real>: a data file in the case's folder.
put() {
  mkdir -p "$E2E_TMP/$1"
  if [[ "$3" == real ]]; then cp "$RUN_DIR/$2" "$E2E_TMP/$1/$2"; else printf 'x' >"$E2E_TMP/$1/$2"; fi
}

run_case no-files 1 "$pal_message"
grep -qxF "  $E2E_TMP/no-files/" "$E2E_TMP/no-files/err" || fail "the current folder is not named"
grep -qxF "  $E2E_TMP/bin/" "$E2E_TMP/no-files/err" || fail "the program's folder is not named"
grep -qxF "  $E2E_TMP/share/vortago/" "$E2E_TMP/no-files/err" ||
  fail "the installed data folder is not named"

put no-sprites kelvo.pal x
run_case no-sprites 1 "$spr_message"
put no-palette kelvo.spr x
run_case no-palette 1 "$pal_message"

put damaged-palette kelvo.pal x
put damaged-palette kelvo.spr real
run_case damaged-palette 1 "Извините, файл $E2E_TMP/damaged-palette/kelvo.pal повреждён !"
put damaged-sprites kelvo.pal real
put damaged-sprites kelvo.spr x
run_case damaged-sprites 1 "Извините, файл $E2E_TMP/damaged-sprites/kelvo.spr повреждён !"

# The data found through --data and through $VORTAGO_DATA_DIR: the game gets as far as the display.
run_case no-display 1 "vortago: cannot open display: neither DISPLAY nor WAYLAND_DISPLAY is set" \
  --data "$RUN_DIR"
VORTAGO_DATA_DIR="$RUN_DIR" run_case data-from-environment 1 "cannot open display"
echo "PASS"

#!/usr/bin/env bash
# Without its data files the game says which one is missing and ends promptly; with no display
# the message goes to stderr.
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$1" "$2"

pal_message="Извините, файл kelvo.pal не найден !"
spr_message="Извините, файл kelvo.spr не найден !"

# check_case <label> <files to provide> <expected message>
check_case() {
  local label=$1 files=$2 expected=$3 dir="$E2E_TMP/$1"
  mkdir -p "$dir"
  for f in $files; do printf 'x' >"$dir/$f"; done
  local start=$SECONDS status=0
  (cd "$dir" && exec env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$E2E_TMP/runtime" \
    XDG_CONFIG_HOME="$E2E_TMP/config" SDL_AUDIODRIVER=dummy timeout 10 "$VORTAGO" \
    >"$dir/out" 2>"$dir/err") || status=$?
  [[ "$status" -ne 124 ]] || fail "$label: the program did not end within 10 s"
  ((SECONDS - start <= 3)) || fail "$label: the program took $((SECONDS - start)) s to end"
  grep -qF "$expected" "$dir/err" || fail "$label: stderr was '$(cat "$dir/err")', expected '$expected'"
  echo "ok: $label (status $status)"
}

check_case no-files "" "$pal_message"
check_case no-sprites "kelvo.pal" "$spr_message"
check_case no-palette "kelvo.spr" "$pal_message"
echo "PASS"

#!/usr/bin/env bash
# The whole game in a real window: start to first frame, CPU share of one core over a stretch of
# play, resident memory. Run it under an X server (make bench starts Xvfb at 1024x768).
# usage: game_bench.sh GAME RUN_DIR SHIM [SECONDS [RUNS]]
# GAME is the program (an older build may be given to compare), RUN_DIR the folder with its data
# files, SHIM first_frame_shim.so. Medians of RUNS runs (3) of SECONDS seconds (60) each.
set -euo pipefail
game=$(realpath "$1") run=$2 shim=$(realpath "$3") secs=${4:-60} runs=${5:-3}
hz=$(getconf CLK_TCK)

# CPU ticks (user + system) of a process or of one of its threads.
ticks() { awk '{ print $14 + $15 }' "$1" 2>/dev/null || echo 0; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

one_run() {
  local dir first_file t0 pid first cpu0 main0 cpu1 main1
  dir=$(mktemp -d)
  mkdir -p "$dir/rt" "$dir/config" "$dir/data"
  chmod 700 "$dir/rt"
  first_file="$dir/first-frame"
  t0=$(date +%s%N)
  (cd "$run" && XDG_RUNTIME_DIR="$dir/rt" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" \
    SDL_AUDIODRIVER=dummy VORTAGO_FIRST_FRAME_FILE="$first_file" LD_PRELOAD="$shim" \
    exec "$game") &
  pid=$!
  for _ in $(seq 200); do [[ -s "$first_file" ]] && break; sleep 0.02; done
  first=$((($(cat "$first_file" 2>/dev/null || echo "$t0") - t0) / 1000000))
  sleep 1
  # Esc on the about panel starts level 1; later an Esc restarts it while playing or leaves the
  # game-over banner, so that the stretch is spent in play.
  xdotool key Escape
  cpu0=$(ticks /proc/$pid/stat) main0=$(ticks /proc/$pid/task/$pid/stat)
  local start=$SECONDS
  while ((SECONDS - start < secs)); do
    sleep 5
    xdotool key Escape
    sleep 0.3
    xdotool key Escape
  done
  cpu1=$(ticks /proc/$pid/stat) main1=$(ticks /proc/$pid/task/$pid/stat)
  local rss hwm
  rss=$(awk '/VmRSS/ { print $2 }' /proc/$pid/status)
  hwm=$(awk '/VmHWM/ { print $2 }' /proc/$pid/status)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rm -rf "$dir"
  echo "$first $(((cpu1 - cpu0) * 10000 / (hz * secs))) $(((main1 - main0) * 10000 / (hz * secs))) $rss $hwm"
}

results=()
for ((i = 0; i < runs; ++i)); do
  results+=("$(one_run)")
  echo "run $((i + 1)): first frame ms, CPU and main thread (hundredths of a percent), RSS and peak kB: ${results[-1]}" >&2
done
col() { printf '%s\n' "${results[@]}" | awk -v c="$1" '{ print $c }' | median; }
printf '%-48s %s\n' "game: $(basename "$game") ($secs s x $runs runs)" "median"
printf '%-48s %d ms\n' "start to first frame (goal <= 150 ms)" "$(col 1)"
printf '%-48s %d.%02d %%\n' "CPU of one core, whole process (goal <= 2 %)" $(($(col 2) / 100)) $(($(col 2) % 100))
printf '%-48s %d.%02d %%\n' "CPU of one core, main thread" $(($(col 3) / 100)) $(($(col 3) % 100))
printf '%-48s %d kB (peak %d kB)\n' "resident memory at the end (goal <= 32 MB)" "$(col 4)" "$(col 5)"

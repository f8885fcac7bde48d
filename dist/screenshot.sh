#!/usr/bin/env bash
# Takes the software centres' screenshot (dist/screenshots/level1.png) with the headless driver:
# the first level three and a half seconds into a game. Publish it at the home page's
# screenshots/level1.png, where the AppStream entry points.
# usage: dist/screenshot.sh [BUILD_DIR] [OUT.png]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
out=${2:-$here/screenshots/level1.png}
printf 'tick 20\nkey esc\ntick 70\npng %s\n' "$out" |
  "$build/tools/vortago-sim/vortago-sim" --data "$build" --seed 3 - >/dev/null
echo "wrote $out"

#!/usr/bin/env bash
# Renders every piece of the build's music through FluidSynth with the General MIDI soundfont the
# game uses, checks it with wavecheck (no clipping, no quiet stretch over 2 s), compares the
# loudness of each part played alone (the drums must stay below the melody), and draws a spectrogram of each piece.
# Usage: tools/musicgen/review.sh [build folder]   (writes <build>/music-review/)
set -euo pipefail

BUILD=$(realpath "${1:-build}")
OUT="$BUILD/music-review"
MUSICGEN="$BUILD/tools/musicgen/musicgen"
WAVECHECK="$BUILD/tools/musicgen/wavecheck"
SOUNDFONT=""
for sf in /usr/share/sounds/sf3/default-GM.sf3 /usr/share/sounds/sf2/default-GM.sf2 \
          /usr/share/sounds/sf2/TimGM6mb.sf2 /usr/share/sounds/sf2/FluidR3_GM.sf2; do
  [[ -f "$sf" ]] && { SOUNDFONT=$sf; break; }
done
command -v fluidsynth >/dev/null || { echo "review: fluidsynth is not installed" >&2; exit 2; }
[[ -n "$SOUNDFONT" ]] || { echo "review: no General MIDI soundfont found" >&2; exit 2; }

render() { fluidsynth -ni -q -r 44100 -F "$2" "$SOUNDFONT" "$1" >/dev/null 2>&1; }
rms_db() { "$WAVECHECK" "$1" 1000 | sed -n 's/.*rms_db=\([-0-9.]*\).*/\1/p'; }

mkdir -p "$OUT/parts"
"$MUSICGEN" --parts "$OUT/parts"
status=0
for mid in "$BUILD"/*.mid; do
  name=$(basename "$mid" .mid)
  render "$mid" "$OUT/$name.wav"
  if ! figures=$("$WAVECHECK" "$OUT/$name.wav"); then status=1; figures="$figures FAILED"; fi
  balance=""
  for part in melody chords bass drums; do
    render "$OUT/parts/$name-$part.mid" "$OUT/parts/$name-$part.wav"
    balance="$balance ${part}_rms_db=$(rms_db "$OUT/parts/$name-$part.wav")"
  done
  melody=$(rms_db "$OUT/parts/$name-melody.wav")
  drums=$(rms_db "$OUT/parts/$name-drums.wav")
  if ! awk -v m="$melody" -v d="$drums" 'BEGIN { exit !(d < m) }'; then
    status=1
    balance="$balance FAILED: the drums are louder than the melody"
  fi
  if command -v sox >/dev/null; then
    sox "$OUT/$name.wav" -n remix - rate 16k spectrogram -x 1200 -y 513 -z 80 -t "$name" \
      -o "$OUT/$name.png"
  fi
  echo "$name: $figures$balance"
done
exit $status

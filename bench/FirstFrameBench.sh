#!/bin/bash
# FirstFrameBench.sh [BIN_DIR] [RUNS]: whole-process start-up against a bare SDL program, in
# one run, with the software renderer at the default 540 x 960 offscreen window:
#   bare     bare-first-frame: open the same window, draw and read back one frame, quit
#   title    frillora from exec to its first drawn "Title" frame (started in Title), quit
#   play     inside one game run: the title shows for a second of wall-clock time, then the
#            time from the play button's tap to the first drawn dress-up frame
# Prints the medians over RUNS (default 15) and the ratio title / bare.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bin}
runs=${2:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy FRILLORA_REACHABILITY=online FRILLORA_PICTURES_DIR="$work/Pictures"
printf 'check scene Title\nquit\n' > "$work/first-frame.txt"
cat > "$work/play.txt" <<'SCRIPT'
waitfor active /Canvas/PlayButton
idle 1s
stopwatch title
tap /Canvas/PlayButton
waitfor scene GamePlay
wait 1
stopwatch play
quit
SCRIPT

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

bare=() title=() play=()
for ((i = 0; i < runs; i++)); do
  start=$(now_ms)
  "$bin/bare-first-frame" 540x960 software
  bare+=($(($(now_ms) - start)))

  rm -rf "$work/data"
  start=$(now_ms)
  "$bin/frillora" --headless --renderer software --scene Title --data-dir "$work/data" \
    --script "$work/first-frame.txt" > /dev/null 2> "$work/log" || { cat "$work/log"; exit 1; }
  title+=($(($(now_ms) - start)))

  rm -rf "$work/data"
  out=$("$bin/frillora" --headless --renderer software --data-dir "$work/data" --script "$work/play.txt" 2> "$work/log") ||
    { cat "$work/log"; exit 1; }
  play+=($(printf '%s\n' "$out" | sed -n 's/^stopwatch play: \([0-9]*\).*/\1/p'))
done
b=$(median "${bare[@]}") t=$(median "${title[@]}") p=$(median "${play[@]}")
echo "bare SDL first frame: median $b ms (${bare[*]})"
echo "frillora first Title frame: median $t ms (${title[*]})"
echo "ratio title / bare: $(awk -v t="$t" -v b="$b" 'BEGIN { printf "%.2f", t / b }')"
echo "play button to first dress-up frame: median $p ms (${play[*]})"

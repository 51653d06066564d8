#!/bin/bash
# FirstFrameBench.sh [BIN_DIR] [RUNS]: whole-process start-up and quit against a bare SDL
# program, in one run, with the software renderer at the default 540 x 960 window, both
# offscreen and in a real X window (an Xvfb of its own):
#   bare     bare-first-frame: open the same window, draw and read back one frame, quit
#   title    frillora from exec to its first drawn "Title" frame (started in Title), quit
#   quit     frillora resting on the title in the X window (6 s in: the play button's
#            breathing ends about 5 s after start): from the quit request (SIGTERM, which SDL
#            turns into the same quit event as closing the window) to the exit
#   play     inside one game run: the title shows for a second of wall-clock time, then the
#            time from the play button's tap to the first drawn dress-up frame
# Prints the medians over RUNS (default 15) and the ratios title / bare.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bin}
runs=${2:-15}
# shellcheck source=bench/XvfbForBench.sh
source "$here/XvfbForBench.sh"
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
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

bare=() title=() bareWindow=() titleWindow=() quit=() play=()
for ((i = 0; i < runs; i++)); do
  start=$(now_ms)
  "$bin/bare-first-frame" 540x960 software
  bare+=($(($(now_ms) - start)))

  rm -rf "$work/data"
  start=$(now_ms)
  "$bin/frillora" --headless --renderer software --scene Title --data-dir "$work/data" \
    --script "$work/first-frame.txt" > /dev/null 2> "$work/log" || { cat "$work/log"; exit 1; }
  title+=($(($(now_ms) - start)))

  start=$(now_ms)
  DISPLAY=$display "$bin/bare-first-frame" 540x960 software window
  bareWindow+=($(($(now_ms) - start)))

  rm -rf "$work/data"
  start=$(now_ms)
  DISPLAY=$display "$bin/frillora" --renderer software --scene Title --data-dir "$work/data" \
    --script "$work/first-frame.txt" > /dev/null 2> "$work/log" || { cat "$work/log"; exit 1; }
  titleWindow+=($(($(now_ms) - start)))

  rm -rf "$work/data"
  DISPLAY=$display "$bin/frillora" --renderer software --scene Title --data-dir "$work/data" 2> "$work/log" &
  pid=$!
  sleep 6
  start=${EPOCHREALTIME/./}  # microseconds from bash itself: no fork inside the interval
  kill -TERM "$pid"
  wait "$pid" || { cat "$work/log"; exit 1; }
  end=${EPOCHREALTIME/./}
  quit+=($((end - start)))

  rm -rf "$work/data"
  out=$("$bin/frillora" --headless --renderer software --data-dir "$work/data" --script "$work/play.txt" 2> "$work/log") ||
    { cat "$work/log"; exit 1; }
  play+=($(printf '%s\n' "$out" | sed -n 's/^stopwatch play: \([0-9]*\).*/\1/p'))
done
b=$(median "${bare[@]}") t=$(median "${title[@]}") bw=$(median "${bareWindow[@]}") tw=$(median "${titleWindow[@]}")
q=$(median "${quit[@]}") p=$(median "${play[@]}")
echo "offscreen: bare SDL first frame median $b ms (${bare[*]})"
echo "offscreen: frillora first Title frame median $t ms (${title[*]})"
echo "offscreen: ratio title / bare: $(ratio "$t" "$b")"
echo "X window:  bare SDL first frame median $bw ms (${bareWindow[*]})"
echo "X window:  frillora first Title frame median $tw ms (${titleWindow[*]})"
echo "X window:  ratio title / bare: $(ratio "$tw" "$bw")"
echo "quit request to exit (X window, title at rest): median $(ratio "$q" 1000) ms (${quit[*]} us)"
echo "play button to first dress-up frame: median $p ms (${play[*]})"

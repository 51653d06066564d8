#!/bin/bash
# BigBlocksBench.sh [BIN_DIR] [RUNS]: whether SDL's big blocks in huge-page mappings of their
# own (A, the default) beat plain malloc (B, FRILLORA_BIG_BLOCKS=malloc), in one run, A and
# B in turn (ABBA) so a drift of the machine's speed touches both alike. With the software
# renderer at the default 540 x 960 window, in an Xvfb of its own:
#   start offscreen  exec to the first drawn "Title" frame (started in Title), quit
#   start window     the same in the X window
#   quit             resting on the title in the X window (6 s in), from SIGTERM to the exit
# Prints the medians over RUNS (default 21) of each, A/B and B - A.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bin}
runs=${2:-21}
# shellcheck source=bench/XvfbForBench.sh
source "$here/XvfbForBench.sh"

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
declare -A times

# measure A|B: one start offscreen, one in the window, one quit; microseconds by bash's clock.
measure() {
  local variant=$1 blocks=mapped start end pid
  [ "$variant" = B ] && blocks=malloc
  rm -rf "$work/data"
  start=${EPOCHREALTIME/./}
  FRILLORA_BIG_BLOCKS=$blocks "$bin/frillora" --headless --renderer software --scene Title --data-dir "$work/data" \
    --script "$work/first-frame.txt" > /dev/null 2> "$work/log" || { cat "$work/log"; exit 1; }
  end=${EPOCHREALTIME/./}
  times[offscreen_$variant]+="$((end - start)) "

  rm -rf "$work/data"
  start=${EPOCHREALTIME/./}
  DISPLAY=$display FRILLORA_BIG_BLOCKS=$blocks "$bin/frillora" --renderer software --scene Title --data-dir "$work/data" \
    --script "$work/first-frame.txt" > /dev/null 2> "$work/log" || { cat "$work/log"; exit 1; }
  end=${EPOCHREALTIME/./}
  times[window_$variant]+="$((end - start)) "

  rm -rf "$work/data"
  DISPLAY=$display FRILLORA_BIG_BLOCKS=$blocks "$bin/frillora" --renderer software --scene Title --data-dir "$work/data" \
    2> "$work/log" &
  pid=$!
  sleep 6
  start=${EPOCHREALTIME/./}
  kill -TERM "$pid"
  wait "$pid" || { cat "$work/log"; exit 1; }
  end=${EPOCHREALTIME/./}
  times[quit_$variant]+="$((end - start)) "
}

for ((i = 0; i < runs; i++)); do
  if ((i % 2)); then measure B; measure A; else measure A; measure B; fi
done
for what in offscreen window quit; do
  # shellcheck disable=SC2086
  a=$(median ${times[${what}_A]}) b=$(median ${times[${what}_B]})
  awk -v w="$what" -v a="$a" -v b="$b" \
    'BEGIN { printf "%-9s A (mapped) %.2f ms, B (malloc) %.2f ms: A/B %.2f, B - A %.2f ms\n", w, a / 1000, b / 1000, a / b, (b - a) / 1000 }'
  echo "  A: ${times[${what}_A]}(us)"
  echo "  B: ${times[${what}_B]}(us)"
done

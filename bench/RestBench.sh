#!/bin/bash
# RestBench.sh [BIN_DIR] [SECONDS]: what the game costs while the player only looks, in a
# real X window. Starts its own Xvfb and pins it and every program to two cores, then, in
# one run, for each case: starts the program, lets it settle for 6 s, and measures the CPU
# time of the program and of the X server over SECONDS (default 20) of wall-clock time.
#   bare        bare-rest-loop: draws one frame, then waits for events
#   title       frillora on the title screen, music playing (SDL's dummy audio driver mixes
#               the music as a sound card would take it)
#   dress-up    frillora on the dress-up screen
#   continuous  frillora on the dress-up screen with --continuous (every refresh drawn)
# Prints, per case, the share of one core used by the program and by the X server, the
# frames the program drew from start to exit (start-up included), its steady (at the end of
# the window) and peak resident memory, and the bytes its textures hold.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bin}
seconds=${2:-20}
settle=6
cores=${REST_BENCH_CORES:-2,3}
work=$(mktemp -d)
display=":$((200 + RANDOM % 300))"
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT
taskset -c "$cores" Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do xdpyinfo -display "$display" > /dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display SDL_AUDIODRIVER=dummy FRILLORA_REACHABILITY=online FRILLORA_PICTURES_DIR="$work/Pictures"
tick=$(getconf CLK_TCK)

# cpu PID: user + system clock ticks the process has used so far.
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

measure() {
  local name=$1
  shift
  rm -rf "$work/data"
  taskset -c "$cores" "$@" 2> "$work/$name.log" &
  local pid=$!
  sleep "$settle"
  kill -0 "$pid" 2> /dev/null || { echo "$name: exited early"; cat "$work/$name.log"; exit 1; }
  local p0 x0 p1 x1
  p0=$(cpu "$pid") x0=$(cpu "$xvfb")
  sleep "$seconds"
  p1=$(cpu "$pid") x1=$(cpu "$xvfb")
  local rss peak
  rss=$(awk '/^VmRSS/ { printf "%.0f", $2 / 1024 }' "/proc/$pid/status")
  peak=$(awk '/^VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$pid/status")
  kill -TERM "$pid"
  wait "$pid" || true
  local frames textures
  frames=$(sed -n 's/.* \([0-9]*\) frames drawn.*/\1/p' "$work/$name.log" | tail -1)
  textures=$(sed -n 's/.*textures at exit: \(.*\)$/\1/p' "$work/$name.log" | tail -1)
  awk -v n="$name" -v p=$((p1 - p0)) -v x=$((x1 - x0)) -v t="$tick" -v s="$seconds" -v f="${frames:-?}" \
    -v r="$rss" -v h="$peak" -v tx="${textures:-}" \
    'BEGIN { printf "%-11s program %5.1f %% of a core, X server %5.1f %%, %s frames drawn; RSS %s MiB steady, %s MiB peak%s\n",
             n, 100 * p / t / s, 100 * x / t / s, f, r, h, tx == "" ? "" : "; textures " tx }'
}

echo "CPU share at rest over ${seconds} s, pinned to cores $cores (one run):"
measure bare "$bin/bare-rest-loop" 540x960
measure title "$bin/frillora" --renderer software --scene Title --data-dir "$work/data" --frame-stats
measure dress-up "$bin/frillora" --renderer software --scene GamePlay --data-dir "$work/data" --frame-stats
measure continuous "$bin/frillora" --renderer software --scene GamePlay --data-dir "$work/data" --frame-stats --continuous

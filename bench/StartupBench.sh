#!/bin/bash
# StartupBench.sh [GAME] [RUNS]: the whole process, from exec to the first drawn frame of
# "Title" offscreen, then quit, RUNS times (default 20). The game starts straight in
# "Title" (--scene) under a one-line script that quits after the first frame, so what is
# measured is start-up: SDL, the renderer, fonts, the scene's build and one frame.
# Prints every run's milliseconds and the median, for each renderer.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
game=${1:-$here/../build/bin/frillora}
runs=${2:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'check scene Title\nquit\n' > "$work/first-frame.txt"
export SDL_AUDIODRIVER=dummy
for renderer in software accelerated; do
  times=()
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$game" --headless --renderer "$renderer" --scene Title --data-dir "$work/data" \
      --script "$work/first-frame.txt" > /dev/null 2> "$work/log" || { cat "$work/log"; exit 1; }
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
  done
  sorted=($(printf '%s\n' "${times[@]}" | sort -n))
  echo "$renderer: median ${sorted[$((runs / 2))]} ms, min ${sorted[0]} ms, max ${sorted[$((runs - 1))]} ms over $runs runs (${times[*]})"
done

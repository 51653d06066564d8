#!/bin/bash
# RssBench.sh BIN_DIR [BIN_DIR...]: resident memory against the texture bytes resident, on
# the title and on the dress-up screen, at 540 x 960 and 1080 x 1920 (offscreen, software
# renderer). With several build folders (before and after a change) every case runs for each
# of them in turn, in the same run. Each case is one game started at the splash, as a player
# starts it, and driven by a script:
#   title     the title once every prefetched page is decoded and uploaded
#   dress-up  play, then the dress-up screen at rest (female, the starting gender); "play" is
#             the tap on the play button to the first drawn dress-up frame
#   switch    then the gender button: "switch" is the tap to the first drawn frame of the
#             male avatar; then the screen at rest again
# Steady is VmRSS at rest; peak is VmHWM: for the title over the whole run, for "dress-up" from
# the first dress-up frame on (the title's pages are still leaving then), for "switch" from the
# dress-up screen at rest through the switch (the high-water mark is reset through
# /proc/PID/clear_refs, to the RSS of that moment).
# Textures are what --frame-stats prints at exit (the state measured: the script only idles
# after its mark). Ratio = steady RSS / (uploaded + decoded texture bytes).
# RSS_BENCH_SIZES and RSS_BENCH_CASES pick fewer sizes or cases.
set -eu
[ $# -ge 1 ] || { echo "usage: $0 BIN_DIR [BIN_DIR...]" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy FRILLORA_REACHABILITY=online FRILLORA_PICTURES_DIR="$work/Pictures"

# The script: rest on the title, then optionally play and switch gender. Every "stopwatch"
# named mark-* is followed by a second of idling, in which this script reads /proc.
write_script() {
  local upto=$1 file=$2
  {
    printf 'waitfor active /Canvas/PlayButton\nidle 4s\nstopwatch mark-title\nidle 1s\n'
    if [ "$upto" != title ]; then
      printf 'stopwatch tap\ntap /Canvas/PlayButton\nwaitfor scene GamePlay\nwait 1\nstopwatch play\n'
      printf 'idle 4s\nstopwatch mark-dressup\nidle 1s\n'
    fi
    if [ "$upto" = switch ]; then
      printf 'stopwatch tap\ntap /Canvas/LeftTools/GenderButton\nwait 1\nstopwatch switch\n'
      printf 'idle 4s\nstopwatch mark-switch\nidle 1s\n'
    fi
    printf 'quit\n'
  } > "$file"
}
for upto in title dressup switch; do write_script "$upto" "$work/$upto.txt"; done

mib() { awk -v k="$2" '$1 == k ":" { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

# wait_mark PID OUT NAME: until the game printed "stopwatch NAME".
wait_mark() {
  for _ in $(seq 3000); do
    grep -q "^stopwatch $3:" "$2" && return 0
    kill -0 "$1" 2> /dev/null || return 1
    sleep 0.01
  done
  return 1
}

# run BIN SIZE CASE: one game; prints one line of figures.
run() {
  local bin=$1 size=$2 upto=$3 out="$work/out" err="$work/err"
  rm -rf "$work/data"
  "$bin/frillora" --headless --renderer software --size "$size" --data-dir "$work/data" --frame-stats \
    --script "$work/$upto.txt" > "$out" 2> "$err" &
  local pid=$! rss peak mark=mark-title
  wait_mark "$pid" "$out" mark-title || { echo "no title"; cat "$err"; return 1; }
  rss=$(mib "$pid" VmRSS) peak=$(mib "$pid" VmHWM)
  if [ "$upto" != title ]; then
    # The high-water mark from the first dress-up frame on: the title's pages are gone then.
    wait_mark "$pid" "$out" play || { echo "no dress-up frame"; cat "$err"; return 1; }
    echo 5 > "/proc/$pid/clear_refs"
    mark=mark-dressup
    if [ "$upto" = switch ]; then
      # The switch's own high-water mark: from the dress-up screen at rest on.
      wait_mark "$pid" "$out" mark-dressup || { echo "no mark-dressup"; cat "$err"; return 1; }
      echo 5 > "/proc/$pid/clear_refs"
      mark=mark-switch
    fi
    wait_mark "$pid" "$out" "$mark" || { echo "no $mark"; cat "$err"; return 1; }
    rss=$(mib "$pid" VmRSS) peak=$(mib "$pid" VmHWM)
  fi
  wait "$pid" || { echo "failed"; cat "$err"; return 1; }
  local uploaded decoded play switch
  uploaded=$(sed -n 's/.*textures at exit: \([0-9.]*\) MiB uploaded.*/\1/p' "$err")
  decoded=$(sed -n 's/.*MiB uploaded, \([0-9.]*\) MiB decoded.*/\1/p' "$err")
  play=$(sed -n 's/^stopwatch play: \([0-9.]*\) ms/\1/p' "$out")
  switch=$(sed -n 's/^stopwatch switch: \([0-9.]*\) ms/\1/p' "$out")
  awk -v b="$bin" -v s="$size" -v c="$upto" -v r="$rss" -v h="$peak" -v u="$uploaded" -v d="$decoded" \
    -v p="$play" -v w="$switch" 'BEGIN {
      t = u + d
      printf "%-9s %-9s RSS %6.1f steady %6.1f peak MiB; textures %6.1f MiB (%5.1f uploaded, %5.1f decoded); steady/textures %.2f, peak/textures %.2f%s%s  [%s]\n",
             s, c, r, h, t, u, d, r / t, h / t, p == "" ? "" : "; play " p " ms", w == "" ? "" : "; switch " w " ms", b }'
}

echo "Resident memory against texture bytes (one run, offscreen, software renderer):"
for size in ${RSS_BENCH_SIZES:-540x960 1080x1920}; do
  for upto in ${RSS_BENCH_CASES:-title dressup switch}; do
    for bin in "$@"; do run "$bin" "$size" "$upto"; done
  done
done

#!/bin/bash
# run_window_fits_display.sh GAME ASSETS: the first window on X screens players have (a
# 1366 x 768 laptop, a full HD desktop, a 4K screen at 192 dpi) lies wholly on the screen
# at the size the rule gives; the window the player left is opened again where it was,
# unless it no longer fits; quitting stores where it is.
set -u
game=$1 assets=$2
work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
printf 'waitfor active /Canvas/PlayButton\nidle 4s\n' > "$work/stay.txt"
failed=0

# screen WxH DPI: starts an X server of that size; sets DISPLAY.
screen() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  exec 3> "$work/display"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -dpi "$2" -nolisten tcp > "$work/xvfb.log" 2>&1 &
  xvfb=$!
  exec 3>&-
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -1 "$work/display")"
  : > "$work/display"
}

# geometry: "X Y W H" of the game's window once it is mapped, or nothing.
geometry() {
  for _ in $(seq 300); do
    local info
    info=$(xwininfo -name Frillora 2>/dev/null)
    if printf '%s' "$info" | grep -q 'Map State: IsViewable'; then
      printf '%s\n' "$info" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
      return
    fi
    sleep 0.05
  done
}

# play DATA [ARGS...]: the game in a window with DATA, in the background.
play() {
  local data=$1
  shift
  SDL_AUDIODRIVER=dummy FRILLORA_REACHABILITY=online "$game" --assets "$assets" --data-dir "$data" "$@" \
    > "$work/game.log" 2>&1 &
  game_pid=$!
}

expect() {  # expect WHAT "X Y W H" ACTUAL
  if [ "$2" = "$3" ]; then
    echo "ok: $1: $3"
  else
    echo "FAIL: $1: expected $2, got '${3}'"
    tail -5 "$work/game.log"
    failed=1
  fi
}

# The first window on each screen: the largest 9:16 window within 90 % of the height, no
# larger than 540 x 960 scaled for the density, centred (Xvfb has no panels).
for case in "1366x768 96 489 40 387 688" "1920x1080 96 690 60 540 960" "3840x2160 192 1380 120 1080 1920"; do
  read -r size dpi x y w h <<< "$case"
  screen "$size" "$dpi"
  data="$work/data-$size"
  play "$data" --script "$work/stay.txt"
  expect "first window on $size at $dpi dpi" "$x $y $w $h" "$(geometry)"
  wait "$game_pid"
done

# The window carries the game's icon for the window manager's task bar and switcher.
screen 1920x1080 96
play "$work/data-icon" --script "$work/stay.txt"
geometry > /dev/null
icon=""
for _ in $(seq 100); do
  icon=$(xprop -name Frillora -len 16 -f _NET_WM_ICON 32c _NET_WM_ICON 2>/dev/null | grep -o '= 256, 256')
  [ -n "$icon" ] && break
  sleep 0.05
done
if [ -n "$icon" ]; then
  echo "ok: the window has the game's icon"
else
  echo "FAIL: the window has no icon"
  failed=1
fi
wait "$game_pid"

# The window the player left comes back while it lies on the screen; one off the screen
# (its display gone) gives way to the rule.
screen 1920x1080 96
data="$work/data-kept"
mkdir -p "$data"
printf '{"windowPlacement":"100,50,450,800"}' > "$data/PlayerPrefs.json"
play "$data" --script "$work/stay.txt"
expect "the window left last time" "100 50 450 800" "$(geometry)"
wait "$game_pid"
printf '{"windowPlacement":"2500,50,450,800"}' > "$data/PlayerPrefs.json"
play "$data" --script "$work/stay.txt"
expect "a window left on a display that is gone" "690 60 540 960" "$(geometry)"
wait "$game_pid"

# Quitting (here by SIGTERM, as the desktop does at logout) stores where the window is.
rm -f "$data/PlayerPrefs.json"
play "$data"
placed=$(geometry)
sleep 1
kill -TERM "$game_pid"
wait "$game_pid"
stored=$(grep -o '"windowPlacement":"[^"]*"' "$data/PlayerPrefs.json" 2>/dev/null | cut -d'"' -f4 | tr ',' ' ')
expect "the window stored at quit" "$placed" "$stored"
exit $failed

#!/bin/bash
# run_no_display.sh GAME: without any display the game must fail and suggest --headless,
# and so must it when DISPLAY names an X server that is not there (SDL would otherwise fall
# back to drawing offscreen, and the game would run where nobody sees it).
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
silent=97
while [ -e "/tmp/.X11-unix/X$silent" ]; do silent=$((silent + 1)); done

# expect_refused LABEL ENV...: the game, started with ENV, must end at once with the advice.
expect_refused() {
  local label=$1
  shift
  local log status
  log=$(timeout 30 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$@" "$game" --data-dir "$data" 2>&1)
  status=$?
  printf '%s: %s\n' "$label" "$log"
  [ $status -ne 124 ] || { echo "FAIL ($label): the game ran without anything to show it on"; exit 1; }
  [ $status -ne 0 ] || { echo "FAIL ($label): started without a display"; exit 1; }
  printf '%s\n' "$log" | grep -q -- "--headless" || { echo "FAIL ($label): no hint to use --headless"; exit 1; }
  printf '%s\n' "$log" | grep -q -- "cannot open a window" || { echo "FAIL ($label): not the no-display message"; exit 1; }
}

game=$1
expect_refused "no display"
expect_refused "DISPLAY=:$silent without an X server" DISPLAY=":$silent"

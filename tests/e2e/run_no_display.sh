#!/bin/bash
# run_no_display.sh GAME: without any display the game must fail and suggest --headless.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
log=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$1" --data-dir "$data" 2>&1)
status=$?
printf '%s\n' "$log"
[ $status -ne 0 ] || { echo "FAIL: started without a display"; exit 1; }
printf '%s\n' "$log" | grep -q -- "--headless" || { echo "FAIL: no hint to use --headless"; exit 1; }

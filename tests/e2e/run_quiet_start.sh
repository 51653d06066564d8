#!/bin/bash
# run_quiet_start.sh GAME ASSETS: a normal start says nothing on standard error: no lines
# of the house ads, none of ALSA's on a machine without a sound card (SDL picks the sound
# driver itself here), none of libpng's for decodes the quit abandons. The developer log
# switch brings the information lines back.
set -u
game=$1 assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'waitfor active /Canvas/PlayButton\nwait 30\n' > "$work/title.txt"
run() {
  env -u SDL_AUDIODRIVER -u FRILLORA_DEV_LOG "$@" "$game" --headless --assets "$assets" --data-dir "$work/data" \
    --script "$work/title.txt" 2>&1 | grep -v "title.txt: passed"
}
said=$(run)
if [ -n "$said" ]; then
  echo "FAIL: a normal start printed:"
  printf '%s\n' "$said" | head -10
  exit 1
fi
run FRILLORA_DEV_LOG=1 | grep -q "House ads started" || { echo "FAIL: the developer log switch shows nothing"; exit 1; }
echo "a normal start prints nothing; FRILLORA_DEV_LOG=1 shows the information lines"

#!/bin/bash
# run_booth_restart.sh GAME ASSETS OUTPUT SCRIPTS_DIR
# Two runs of the game on one data folder, as a player who owns two backgrounds: the
# first chooses the second background, the second run must show it again, pixel for
# pixel, and not the first one.
set -u
game=$1 assets=$2 output=$3 scripts=$4
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export FRILLORA_PICTURES_DIR="$data/Pictures"
# No ad fills: the banner comes on its own thread at its own time and would differ between runs.
export FRILLORA_ADS_FAILURE_RATE=1
printf '%s' '{"AvailableItems":["bg_01","bg_02","obj_01","emo_01","pet_01"]}' > "$data/RoomJsonFileName.json"
mkdir -p "$output" && cd "$output" || exit 1
rm -f booth_first_background.png booth_second_background.png booth_next_visit.png
for script in first_visit next_visit; do
  timeout --kill-after=5 100 "$game" --headless --assets "$assets" --data-dir "$data" --script "$scripts/$script.txt" \
    --screenshot-dir "$output" ||
    { echo "FAIL: $script"; exit 1; }
done
# The image data from the first IDAT chunk on: the text chunks before it name the script line.
pixels() { tail -c +"$(grep -abo IDAT "$1" | head -1 | cut -d: -f1)" "$1" | md5sum; }
[ "$(pixels booth_first_background.png)" != "$(pixels booth_second_background.png)" ] ||
  { echo "FAIL: the background did not change"; exit 1; }
[ "$(pixels booth_second_background.png)" = "$(pixels booth_next_visit.png)" ] ||
  { echo "FAIL: the next visit shows another background"; exit 1; }
echo "the background chosen last is shown on the next visit"

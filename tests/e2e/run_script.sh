#!/bin/bash
# run_script.sh GAME ASSETS OUTPUT SCRIPT pass|fail
# Plays SCRIPT headless with a fresh data folder, in OUTPUT, which is the game's screenshot
# folder (--screenshot-dir): screenshots land there and nowhere else.
# pass: the game must exit 0 and every screenshot the script names must exist.
# fail: the game must exit non-zero and name the line given by "# fails at line N".
set -u
game=$1 assets=$2 output=$3 script=$4 mode=$5
name=$(basename "$script" .txt)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# "# pictures folder: fresh" in a script: an empty pictures folder of its own, so it can
# count its photos; "# pictures folder: unwritable": a file stands where the folder's
# parent should be, so the gallery cannot be created, not even by root.
# "# pictures folder: own": an empty one under OUTPUT named after the script, kept after
# the run for a check that reads the pictures back.
case "$(sed -n 's/^# pictures folder: \([a-z]*\).*/\1/p' "$script" | head -1)" in
  fresh) export FRILLORA_PICTURES_DIR="$data/Pictures" ;;
  own)
    export FRILLORA_PICTURES_DIR="$output/pictures-$name"
    rm -rf "$FRILLORA_PICTURES_DIR"
    ;;
  unwritable)
    : > "$data/not-a-folder"
    export FRILLORA_PICTURES_DIR="$data/not-a-folder/Pictures"
    ;;
esac
# "# ads failure rate: R" in a script: the house ads find no fill at that rate (0 to 1),
# so a script can count on an ad being there.
rate=$(sed -n 's/^# ads failure rate: \([0-9.]*\).*/\1/p' "$script" | head -1)
[ -n "$rate" ] && export FRILLORA_ADS_FAILURE_RATE="$rate"
# "# pocket: {JSON}" in a script: the player starts with that pocket file (a player with
# little money, say).
pocket=$(sed -n 's/^# pocket: //p' "$script" | head -1)
[ -n "$pocket" ] && printf '%s' "$pocket" > "$data/pocketSavedFileName.json"
# Photos never land in the user's own pictures folder.
export FRILLORA_PICTURES_DIR="${FRILLORA_PICTURES_DIR:-$data/Pictures}"
mkdir -p "$output"
cd "$output" || exit 1
shots=$(sed -n 's/^[[:space:]]*screenshot[[:space:]]\+//p' "$script")
for shot in $shots; do rm -f "$shot"; done
# A hung game must not outlive the test: ctest stops this script, not its children.
log=$(timeout --kill-after=5 100 "$game" --headless --assets "$assets" --data-dir "$data" --script "$script" \
  --screenshot-dir "$output" 2>&1)
status=$?
printf '%s\n' "$log"
if [ "$mode" = pass ]; then
  [ $status -eq 0 ] || { echo "FAIL: $name exited with $status"; exit 1; }
  for shot in $shots; do
    [ -s "$shot" ] || { echo "FAIL: $name did not write $shot"; exit 1; }
  done
  exit 0
fi
line=$(sed -n 's/^# fails at line \([0-9]\+\).*/\1/p' "$script" | head -1)
[ $status -ne 0 ] || { echo "FAIL: $name passed but must fail"; exit 1; }
printf '%s\n' "$log" | grep -q "$(basename "$script"):$line: " || { echo "FAIL: the message does not name line $line"; exit 1; }
exit 0

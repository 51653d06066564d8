#!/bin/bash
# run_language_restart.sh GAME ASSETS OUTPUT SCRIPTS_DIR
# Two runs of the game on one data folder, under an English system: the first picks Thai
# in the language popup, the second must open in Thai by itself.
set -u
game=$1 assets=$2 output=$3 scripts=$4
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export FRILLORA_PICTURES_DIR="$data/Pictures"
export FRILLORA_ADS_FAILURE_RATE=0  # the second run watches a house video
export LC_ALL=C.UTF-8 LANGUAGE=
mkdir -p "$output" || exit 1
for script in choose_thai next_start; do
  timeout --kill-after=5 150 "$game" --headless --assets "$assets" --data-dir "$data" --script "$scripts/$script.txt" \
    --screenshot-dir "$output" ||
    { echo "FAIL: $script"; exit 1; }
done
echo "the language chosen is there at the next start"

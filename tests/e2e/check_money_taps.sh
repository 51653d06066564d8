#!/bin/bash
# check_money_taps.sh GAME ASSETS OUTPUT SCRIPT
# Plays SCRIPT (taps in the money game, each followed by "print" lines: the newest
# floating text, then the coin and diamond balances; "x N" once golden time is on) and
# checks that every tap changed exactly one balance by exactly the amount it showed, a
# multiple of the golden-time multiplier when one is on, and that the pocket file on disk
# ends with the balances the screen shows.
set -u
game=$1 assets=$2 output=$3 script=$4
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
rate=$(sed -n 's/^# ads failure rate: \([0-9.]*\).*/\1/p' "$script" | head -1)
[ -n "$rate" ] && export FRILLORA_ADS_FAILURE_RATE="$rate"
export FRILLORA_PICTURES_DIR="$data/Pictures"
mkdir -p "$output"
cd "$output" || exit 1
log=$(timeout --kill-after=5 150 "$game" --headless --assets "$assets" --data-dir "$data" --script "$script" \
  --screenshot-dir "$output" 2>&1)
status=$?
printf '%s\n' "$log" | grep -v '^print ' | tail -5
[ $status -eq 0 ] || { echo "FAIL: the script exited with $status"; printf '%s\n' "$log" | tail -20; exit 1; }
pocket="$data/pocketSavedFileName.json"
[ -s "$pocket" ] || { echo "FAIL: no pocket file"; exit 1; }
disk_coins=$(grep -o '"Coin":-\?[0-9]*' "$pocket" | cut -d: -f2)
disk_diamonds=$(grep -o '"Diamond":-\?[0-9]*' "$pocket" | cut -d: -f2)
printf '%s\n' "$log" | sed -n 's/^print [0-9]*: "\(.*\)"$/\1/p' | tr -d ',' |
  awk -v disk_coins="$disk_coins" -v disk_diamonds="$disk_diamonds" '
    function fail(why) { print "FAIL: " why; bad = 1; exit 1 }
    NR == 1 { coins = $0; next }
    NR == 2 { diamonds = $0; next }
    /^x [0-9]+$/ { multiplier = substr($0, 3) + 0; next }
    /^\+[0-9]+$/ { shown = substr($0, 2) + 0; state = 1; taps++; next }
    state == 1 { newCoins = $0 + 0; state = 2; next }
    state == 2 {
      newDiamonds = $0 + 0; state = 0
      dc = newCoins - coins; dd = newDiamonds - diamonds
      if (!((dc == shown && dd == 0) || (dd == shown && dc == 0)))
        fail("tap " taps " showed +" shown " but coins changed by " dc " and diamonds by " dd)
      if (multiplier > 0) {
        if (shown % multiplier != 0) fail("tap " taps " in golden time x " multiplier " showed +" shown)
        golden++
      }
      coins = newCoins; diamonds = newDiamonds; next
    }
    { fail("unexpected print line: " $0) }
    END {
      if (bad) exit 1
      if (taps < 20) { print "FAIL: only " taps " taps were printed"; exit 1 }
      if (multiplier == 0 || golden == 0) { print "FAIL: golden time never started"; exit 1 }
      if (coins != disk_coins || diamonds != disk_diamonds) {
        print "FAIL: the screen shows " coins " coins and " diamonds " diamonds, the pocket file " disk_coins " and " disk_diamonds
        exit 1
      }
      print taps " taps (" golden " in golden time x " multiplier ") paid exactly what they showed; the pocket file agrees"
    }'

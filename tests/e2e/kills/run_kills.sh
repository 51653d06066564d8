#!/bin/bash
# run_kills.sh GAME SAVE_TOOL ASSETS PRELOAD OUTPUT RANDOM [SCRIPT...]
# Kills the real game (SIGKILL) during each money operation and checks what the next start
# finds. For every script (default: the *.txt beside this file) it counts the calls that
# change the data folder (KillAtCall.cpp, preloaded), then kills the game once at each call
# from where the script's "# money operation" begins, and RANDOM more times at random
# moments of the whole run. After each kill the game is started again (which completes or
# drops an interrupted operation) and the folder must hold:
# - files that agree (frillora-save check: what was paid for is owned, what is owned was
#   paid for, no journal or temporary file left, nothing torn);
# - the script's "# before:" or its "# done:" state, nothing in between ("more": no
#   balance below what it was).
# Prints one line per kill that breaks a rule and a summary; fails when one did.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

if [ "${1:-}" = job ]; then
  shift
  mode=$1 script=$2 at=$3
  exec 2>/dev/null  # the shell's own "Killed" notices; what breaks a rule goes to standard output
  # shellcheck source=/dev/null
  source "$KILLS_WORK/env.sh"
else
  game=$1 save=$2 assets=$3 preload=$4 output=$5 random=$6
  shift 6
  scripts=("$@")
  [ ${#scripts[@]} -gt 0 ] || scripts=("$here"/*.txt)
  mkdir -p "$output"
  work=$(mktemp -d "$output/kills.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  # A desktop helper the review opens must not start anything.
  mkdir -p "$work/bin"
  printf '#!/bin/sh\nexit 0\n' > "$work/bin/xdg-open"
  chmod +x "$work/bin/xdg-open"
  printf 'waitfor active /Canvas/PlayButton\nwait 5\n' > "$work/restart.txt"
  cat > "$work/env.sh" <<EOF
game='$game' save='$save' assets='$assets' preload='$preload' work='$work'
export PATH='$work/bin':"\$PATH" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy FRILLORA_REACHABILITY=online
export FRILLORA_PICTURES_DIR='$work/pictures'
EOF
  export KILLS_WORK=$work
  # shellcheck source=/dev/null
  source "$work/env.sh"
fi

# Header: the value of the script's "# NAME:" line.
header() { sed -n "s/^# $2: //p" "$1" | head -1; }

# play DATA SCRIPT [ENV...]: the game on SCRIPT with the preload library counting in DATA.
# The game replaces this process, so its id is the id a caller waits for or kills.
play() {
  local data=$1 script=$2
  shift 2
  local rate
  rate=$(header "$script" "ads failure rate")
  exec env ${rate:+FRILLORA_ADS_FAILURE_RATE=$rate} FRILLORA_KILL_DIR="$data" LD_PRELOAD="$preload" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:detect_leaks=0" "$@" \
    "$game" --headless --assets "$assets" --data-dir "$data" --script "$script"
}

# State: one of the pocket's or preference store's values, as the headers name them.
value() {
  local data=$1 key=$2
  case $key in
    Coin | Diamond) grep -o "\"$key\":-\?[0-9]*" "$data/pocketSavedFileName.json" | cut -d: -f2 ;;
    *Items | PurchasedPackedIdentifiers)
      grep -o "\"$key\":\[[^]]*\]" "$data/pocketSavedFileName.json" | sed 's/^[^[]*\[//; s/\]$//; s/"//g' ;;
    won)
      [ -f "$data/PlayerPrefs.json" ] || { echo 0; return; }
      grep -o '"[a-z]*_kAlreadyGotGachaKey":"[^"]*"' "$data/PlayerPrefs.json" | cut -d'"' -f4 | tr ',' '\n' |
        grep -c . ;;
    *) [ -f "$data/PlayerPrefs.json" ] && grep -o "\"$key\":[^,}]*" "$data/PlayerPrefs.json" | cut -d: -f2 | tr -d '"' ;;
  esac
}

# matches DATA "KEY=VALUE ...": whether every value is as named.
matches() {
  local data=$1 pair
  for pair in $2; do
    [ "$(value "$data" "${pair%%=*}")" = "${pair#*=}" ] || return 1
  done
  return 0
}

# verify DATA SCRIPT WHAT: starts the game again on DATA and checks what it finds.
verify() {
  local data=$1 script=$2 what=$3
  local log
  if ! log=$(timeout --kill-after=5 60 "$game" --headless --assets "$assets" --data-dir "$data" \
    --script "$work/restart.txt" 2>&1); then
    echo "FAIL $what: the game did not start again: $(printf '%s' "$log" | tail -2)"
    return 1
  fi
  if ! log=$("$save" check "$data" --assets "$assets" 2>&1); then
    echo "FAIL $what: $(printf '%s' "$log" | grep -v '^[a-z0-9]* packs bought\|: [0-9]* owned' | tr '\n' ' ')"
    return 1
  fi
  [ -f "$data/pocketSavedFileName.json" ] || return 0  # killed before the game first saved
  local before done
  before=$(header "$script" before)
  done=$(header "$script" done)
  if [ "$done" = more ]; then
    local coins diamonds
    coins=$(value "$data" Coin) diamonds=$(value "$data" Diamond)
    for pair in $before; do
      [ "$(value "$data" "${pair%%=*}")" -ge "${pair#*=}" ] || {
        echo "FAIL $what: ${pair%%=*} fell from ${pair#*=} to $(value "$data" "${pair%%=*}")"
        return 1
      }
    done
    return 0
  fi
  matches "$data" "$before" && return 0
  matches "$data" "$done" && return 0
  local seen="" pair
  for pair in $done; do seen+=" ${pair%%=*}=$(value "$data" "${pair%%=*}")"; done
  echo "FAIL $what: neither before ($before) nor done ($done) but$seen"
  return 1
}

if [ -n "${mode:-}" ]; then
  name=$(basename "$script" .txt)
  data=$(mktemp -d "$work/data.XXXXXX")
  case $mode in
    at)
      (play "$data" "$script" FRILLORA_KILL_AT="$at" > "$data.log" 2>&1)
      verify "$data" "$script" "$name killed at call $at" || exit 1 ;;
    after)
      (play "$data" "$script" > "$data.log" 2>&1) &
      pid=$!
      sleep "$at"
      kill -9 "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      verify "$data" "$script" "$name killed after ${at}s" || exit 1 ;;
  esac
  rm -rf "$data" "$data.log"
  exit 0
fi

# counted SCRIPT: the calls a whole run of SCRIPT makes, one line each, with the temporary
# files' unique parts taken out so that two runs compare.
counted() {
  local data
  data=$(mktemp -d "$work/count.XXXXXX")
  (play "$data" "$1" FRILLORA_KILL_LOG="$data.calls" > "$data.log" 2>&1) || { cat "$data.log" >&2; return 1; }
  sed "s|$data|DATA|; s/\.tmp-[0-9]*-[0-9]*/.tmp/" "$data.calls"
}

jobs=()
for script in "${scripts[@]}"; do
  name=$(basename "$script" .txt)
  # The same run cut just before the money operation: where the two runs' calls part is
  # where the operation begins (a little earlier, to be safe: a kill there must be harmless too).
  prefix="$work/$name.prefix.txt"
  sed '/^# money operation/q' "$script" > "$prefix"
  full_calls=$(counted "$script") || { echo "FAIL $name: the script does not play"; exit 1; }
  prefix_calls=$(counted "$prefix") || { echo "FAIL $name: its first part does not play"; exit 1; }
  total=$(printf '%s\n' "$full_calls" | grep -c .)
  common=$(cmp <(printf '%s\n' "$full_calls" | cut -d' ' -f2-) <(printf '%s\n' "$prefix_calls" | cut -d' ' -f2-) 2>&1 |
    sed -n 's/.* line \([0-9]*\).*/\1/p')
  first=$(( ${common:-$total} - 2 ))
  [ "$first" -ge 1 ] || first=1
  echo "$name: $total calls, the money operation from call $((first + 2)); killing at calls $first to $total"
  for at in $(seq "$first" "$total"); do jobs+=("at $script $at"); done
  if ! header "$script" "random kills" | grep -q '^no'; then
    # Random moments over the whole run, which takes about a second and a half.
    for _ in $(seq 1 "$random"); do
      jobs+=("after $script $(printf '0.%03d' $((RANDOM % 1000)))")
      jobs+=("after $script $(printf '1.%03d' $((RANDOM % 500)))")
    done
  fi
done

failures=$(printf '%s\n' "${jobs[@]}" | xargs -P "$(nproc)" -L 1 bash "${BASH_SOURCE[0]}" job | tee "$work/failures" | grep -c '^FAIL')
cat "$work/failures"
echo "${#jobs[@]} kills, $failures broke a money rule"
[ "$failures" -eq 0 ]

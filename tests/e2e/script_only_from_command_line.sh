#!/bin/bash
# script_only_from_command_line.sh GAME ASSETS: the automation language is a test tool, so
# only --script starts a script: FRILLORA_SCRIPT alone is ignored (here it names a script
# that would stop the game with its own message), and --screenshot-dir needs --script.
set -u
game=$1 assets=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

printf 'no such command\n' > "$work/planted.txt"
# Without the variable's script the game gets as far as choosing its first scene, which
# does not exist here: that message, not the script's, ends the run.
log=$(FRILLORA_SCRIPT="$work/planted.txt" timeout --kill-after=5 60 "$game" --headless --assets "$assets" \
  --data-dir "$work/data" --scene NoSuchScene 2>&1)
status=$?
printf '%s\n' "$log"
[ $status -eq 2 ] || fail "status $status"
printf '%s\n' "$log" | grep -q "there is no scene 'NoSuchScene'" || fail "the game did not start as without a script"
printf '%s\n' "$log" | grep -q "planted.txt" && fail "the script named by FRILLORA_SCRIPT was read"

log=$(timeout --kill-after=5 60 "$game" --headless --assets "$assets" --data-dir "$work/data" \
  --screenshot-dir "$work/shots" --scene NoSuchScene 2>&1)
status=$?
[ $status -eq 2 ] || fail "--screenshot-dir without --script: status $status"
printf '%s\n' "$log" | grep -q -- "--screenshot-dir needs --script" || fail "--screenshot-dir without --script: no message"

[ $failures -eq 0 ] && echo "script_only_from_command_line: passed"
exit $((failures > 0))

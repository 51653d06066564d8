#!/bin/bash
# run_fatal_error_box.sh GAME: a player who starts the game from the menu sees no terminal,
# so a game without its assets says so in a message box (on its own Xvfb), naming the
# folder it looked in; standard error keeps the same text.
set -u
game=$1
work=$(mktemp -d)
xvfb="" pid=""
cleanup() {
  # The message box waits for a press; its process group (the game and the box SDL forks
  # for it) is ended here.
  [ -n "$pid" ] && kill -9 -- "-$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -1 "$work/display")"
setsid env SDL_AUDIODRIVER=dummy "$game" --assets "$work/no-assets" --data-dir "$work/data" > "$work/game.log" 2>&1 &
pid=$!
box=""
for _ in $(seq 400); do
  # Two windows of that title: the game's own and the message box, which is wider than tall.
  box=$(xwininfo -root -tree 2>/dev/null | grep '"Frillora"' | grep -o '[0-9]\+x[0-9]\+' | awk -Fx '$1 > $2' | head -1)
  [ -n "$box" ] && break
  sleep 0.05
done
status=0
[ -n "$box" ] || { echo "FAIL: no message box came up"; status=1; }
grep -q "is missing or damaged. Reinstall the game." "$work/game.log" || { echo "FAIL: standard error does not say it"; status=1; }
grep -q "looked for in $work/no-assets" "$work/game.log" || { echo "FAIL: the message does not name the folder"; status=1; }
[ $status -eq 0 ] && echo "a message box of $box names the missing assets folder"

# A window that cannot be set up (here: the system names no font) is told in a box too,
# before any window of the game's exists.
kill -9 -- "-$pid" 2>/dev/null
for _ in $(seq 400); do
  xwininfo -root -tree 2>/dev/null | grep -q '"Frillora"' || break
  sleep 0.05
done
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' > "$work/no-fonts.conf"
setsid env SDL_AUDIODRIVER=dummy FONTCONFIG_FILE="$work/no-fonts.conf" "$game" --data-dir "$work/data" \
  > "$work/game.log" 2>&1 &
pid=$!
box=""
for _ in $(seq 400); do
  box=$(xwininfo -root -tree 2>/dev/null | grep '"Frillora"' | grep -o '[0-9]\+x[0-9]\+' | awk -Fx '$1 > $2' | head -1)
  [ -n "$box" ] && grep -q "no usable font" "$work/game.log" && break
  sleep 0.05
done
if [ -n "$box" ] && grep -q "no usable font" "$work/game.log"; then
  echo "a message box of $box says no font is usable"
else
  echo "FAIL: no message box for a game that cannot open its window"
  status=1
fi
exit $status

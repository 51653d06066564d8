#!/bin/bash
# player_files.sh GAME ASSETS SAVETOOL
# Whole-process runs of the game against odd and failing files: a FIFO and a symbolic link
# in place of each kind of file, a damaged atlas index of each density, atlas pages cut
# short, stale temporary files, the music switch across a normal exit, the modes of a new
# player's files, and (when this may mount file systems) a first start on a full disk and
# on a read-only folder, and a tap on a disk that became read-only. Each case runs the real
# game headless, with a fresh data folder, under a time limit: a hang fails the case.
set -u
game=$1 assets=$2 savetool=$3
work=$(mktemp -d)
mounted=()
cleanup() {
  for m in "${mounted[@]}"; do umount "$m" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# play NAME DATA ASSETS SCRIPT-TEXT: runs the game; the log is in $work/NAME.log.
play() {
  local name=$1 data=$2 root=$3
  printf '%s\n' "$4" > "$work/$name.txt"
  timeout --kill-after=5 60 "$game" --headless --assets "$root" --data-dir "$data" --script "$work/$name.txt" \
    > "$work/$name.log" 2>&1
}

to_play='waitfor active /Canvas/PlayButton
wait 10
tap /Canvas/PlayButton
timeout 20s
waitfor active /Canvas/BottomMenu/MenuButtons/OutfitMenu
quit'

# A copy of the assets whose StreamingAssets and Resources can be changed file by file.
assets_copy() {
  local copy=$1
  mkdir -p "$copy/Resources"
  cp -r "$assets/StreamingAssets" "$copy/"
  for entry in "$assets/Resources"/*; do
    case "$(basename "$entry")" in
      1x | 0.5x) cp -r "$entry" "$copy/Resources/" ;;
      *) ln -s "$entry" "$copy/Resources/" ;;
    esac
  done
}

# The repair is told once on the title; closing the message goes on into play.
to_play_after_repair='waitfor active /Canvas/PlayButton
wait 10
tap /Canvas/PlayButton
timeout 20s
waitfor active /CommonPopup_Instance/CommonPopup/Window/MiddleButton
wait 30
check scene Title
tap /CommonPopup_Instance/CommonPopup/Window/MiddleButton
waitfor active /Canvas/BottomMenu/MenuButtons/OutfitMenu
quit'

# 1. A FIFO in place of each player file: set aside as damaged, never a hang.
for file in pocketSavedFileName.json female_UserClosetJsonFileName.json RoomJsonFileName.json \
  female_avatar_slot_id_00.bin PlayerPrefs.json; do
  data="$work/fifo-$file"
  mkdir -p "$data" && mkfifo "$data/$file"
  play "fifo-$file" "$data" "$assets" "$to_play_after_repair"
  status=$?
  [ $status -eq 0 ] || { fail "FIFO $file: status $status"; cat "$work/fifo-$file.log"; continue; }
  [ -p "$data/$file" ] && fail "FIFO $file is still in place"
  ls "$data" | grep -q "^$file\.damaged-" || fail "FIFO $file was not kept aside"
  "$savetool" side-copies "$data" | grep -q "copy of $file" || fail "frillora-save does not list the copy of $file"
done

# 1b. A symbolic link in place of each player file, to a file outside the data folder: set
#     aside and told like a damaged file; the file outside is never read nor written.
for file in pocketSavedFileName.json female_UserClosetJsonFileName.json RoomJsonFileName.json \
  female_avatar_slot_id_00.bin PlayerPrefs.json; do
  data="$work/link-$file"
  mkdir -p "$data" "$work/outside-$file"
  outside="$work/outside-$file/$file"
  printf '%s' '{"Coin":4242,"Diamond":7}' > "$outside"
  ln -s "$outside" "$data/$file"
  play "link-$file" "$data" "$assets" "$to_play_after_repair"
  status=$?
  [ $status -eq 0 ] || { fail "link $file: status $status"; cat "$work/link-$file.log"; continue; }
  [ -L "$data/$file" ] && fail "link $file is still in place"
  aside=$(ls "$data" | grep "^$file\.damaged-" | head -1)
  [ -n "$aside" ] && [ -L "$data/$aside" ] || fail "link $file was not kept aside as it was"
  [ "$(cat "$outside")" = '{"Coin":4242,"Diamond":7}' ] || fail "link $file: the file outside was changed"
  grep -q '"Coin":4242' "$data/pocketSavedFileName.json" && fail "link $file: the file outside was read"
done

# 2. A FIFO in place of a catalogue ends the game with a message, a FIFO in place of a
#    term file falls back to English; neither hangs.
copy="$work/assets-fifo"
assets_copy "$copy"
rm "$copy/StreamingAssets/shopMaster.json" && mkfifo "$copy/StreamingAssets/shopMaster.json"
rm "$copy/StreamingAssets/Terms_jp.txt" && mkfifo "$copy/StreamingAssets/Terms_jp.txt"
mkdir -p "$work/fifo-catalogue"
play fifo-catalogue "$work/fifo-catalogue" "$copy" "$to_play"
status=$?
[ $status -ne 0 ] && [ $status -ne 124 ] && [ $status -ne 137 ] || fail "FIFO catalogue: status $status"
grep -q 'shopMaster.json" is missing or damaged' "$work/fifo-catalogue.log" || fail "FIFO catalogue: no message"
grep -q 'Terms_jp.txt is missing, empty or damaged' "$work/fifo-catalogue.log" || fail "FIFO term file: not logged"

# 3. A damaged interface atlas index of either density: the other density's art is used;
#    both damaged: the game says so and quits.
for density in 1x 0.5x; do
  copy="$work/assets-$density"
  assets_copy "$copy"
  printf '{"format":"frillora-atlas","version":1,"pages":[' > "$copy/Resources/$density/UIAtlas.atlas.json"
  mkdir -p "$work/atlas-$density"
  play "atlas-$density" "$work/atlas-$density" "$copy" 'waitfor active /Canvas/PlayButton
check active /Canvas/Logo
quit'
  status=$?
  [ $status -eq 0 ] || { fail "damaged $density atlas index: status $status"; cat "$work/atlas-$density.log"; }
done
copy="$work/assets-1x"
: > "$copy/Resources/0.5x/UIAtlas.atlas.json"
mkdir -p "$work/atlas-both"
play atlas-both "$work/atlas-both" "$copy" 'waitfor active /Canvas/PlayButton'
status=$?
[ $status -eq 1 ] || fail "no interface art: status $status"
grep -q 'the interface art "UIAtlas" is missing or damaged' "$work/atlas-both.log" || fail "no interface art: no message"

# 3b. Pages cut in half behind an intact PNG header (the headless window draws the 0.5x
#     art): the interface and the wardrobe fall back to the 1x pages, logged per page;
#     cut in both densities, the game says to reinstall and quits instead of drawing blank.
cut_in_half() { for f in "$@"; do truncate -s $(($(stat -c %s "$f") / 2)) "$f"; done; }
copy="$work/assets-cut"
assets_copy "$copy"
cut_in_half "$copy"/Resources/0.5x/UIAtlas_*.png "$copy"/Resources/0.5x/Dressup/FemaleDressupAtlas_*.png
mkdir -p "$work/cut-half"
play cut-half "$work/cut-half" "$copy" "$to_play"
status=$?
[ $status -eq 0 ] || { fail "cut 0.5x pages: status $status"; cat "$work/cut-half.log"; }
for page in UIAtlas_0 Dressup/FemaleDressupAtlas_0; do
  grep -q "atlas page .*/0.5x/$page.png cannot be decoded; its sprites are drawn from .*/1x/" "$work/cut-half.log" ||
    fail "cut 0.5x page $page: no fallback to the 1x page"
done
grep -q "Reinstall the game" "$work/cut-half.log" && fail "cut 0.5x pages: told to reinstall though the 1x pages are whole"
copy="$work/assets-cut-both"
assets_copy "$copy"
cut_in_half "$copy"/Resources/{1x,0.5x}/UIAtlas_*.png
mkdir -p "$work/cut-both"
play cut-both "$work/cut-both" "$copy" 'waitfor active /Canvas/PlayButton
wait 30
quit'
status=$?
[ $status -eq 1 ] || fail "interface pages cut in both densities: status $status"
grep -q 'the game data file ".*/0.5x/UIAtlas_[0-9]*.png" is missing or damaged. Reinstall the game.' "$work/cut-both.log" ||
  fail "interface pages cut in both densities: not told to reinstall"
copy="$work/assets-cut-wardrobe"
assets_copy "$copy"
cut_in_half "$copy"/Resources/{1x,0.5x}/Dressup/FemaleDressupAtlas_*.png
mkdir -p "$work/cut-wardrobe"
play cut-wardrobe "$work/cut-wardrobe" "$copy" 'waitfor active /Canvas/PlayButton
wait 10
tap /Canvas/PlayButton
timeout 20s
waitfor active /Canvas/BottomMenu/MenuButtons/OutfitMenu
wait 60
quit'
status=$?
[ $status -eq 1 ] || fail "wardrobe pages cut in both densities: status $status"
grep -q 'FemaleDressupAtlas_[0-9]*.png" is missing or damaged. Reinstall the game.' "$work/cut-wardrobe.log" ||
  fail "wardrobe pages cut in both densities: not told to reinstall"

# 4. Stale temporaries of an interrupted save go at start; other files stay.
data="$work/stale"
mkdir -p "$data"
sh -c 'exit 0' & wait $!
dead=$!
echo half > "$data/pocketSavedFileName.json.tmp-$dead-0"
echo half > "$data/PlayerPrefs.json.tmp-$dead-3"
echo mine > "$data/notes.tmp"
play stale "$data" "$assets" 'waitfor active /Canvas/PlayButton
quit'
[ -e "$data/pocketSavedFileName.json.tmp-$dead-0" ] && fail "a stale temporary file stayed"
[ -e "$data/PlayerPrefs.json.tmp-$dead-3" ] && fail "a stale temporary file of the store stayed"
[ -e "$data/notes.tmp" ] || fail "a file that is not ours was removed"

# 5. The music switch stays where the player left it across a normal exit.
data="$work/music"
mkdir -p "$data"
play music-off "$data" "$assets" 'waitfor active /Canvas/SoundButton
wait 10
tap /Canvas/SoundButton
wait 5
tap /Canvas/ExitButton
wait 30'
grep -q '"soundOffKeyName":0' "$data/PlayerPrefs.json" 2>/dev/null || fail "music switch off not stored at exit"
play music-stays "$data" "$assets" 'waitfor active /Canvas/SoundButton
wait 10
quit'
grep -q '"soundOffKeyName":0' "$data/PlayerPrefs.json" || fail "music switch changed by a start"

# 5b. The player's files are private whatever the umask: a first start makes the data
#     folder (and the missing folders above it) 0700 and every file in it 0600.
data="$work/private/share/frillora"
(umask 000 && play private "$data" "$assets" "$to_play")
status=$?
[ $status -eq 0 ] || { fail "private files: status $status"; cat "$work/private.log"; }
for folder in "$work/private/share" "$data"; do
  [ "$(stat -c %a "$folder")" = 700 ] || fail "private files: $folder is $(stat -c %a "$folder"), not 700"
done
[ -n "$(ls "$data")" ] || fail "private files: nothing was written"
for file in "$data"/*; do
  [ -d "$file" ] && continue  # the pictures folder of the run
  [ "$(stat -c %a "$file")" = 600 ] || fail "private files: $(basename "$file") is $(stat -c %a "$file"), not 600"
done

# 6. A first start on a full disk and on a read-only folder: one message naming the folder,
#    the title stays, and no screen comes up half built. Needs the right to mount.
told_on_title='waitfor active /Canvas/PlayButton
wait 10
tap /Canvas/PlayButton
timeout 10s
waitfor active /CommonPopup_Instance/CommonPopup/Window/MiddleButton
wait 30
check scene Title
check inactive /Canvas/BottomMenu
quit'
if mkdir -p "$work/full" && mount -t tmpfs -o size=64k tmpfs "$work/full" 2>/dev/null; then
  mounted+=("$work/full")
  head -c 60000 /dev/zero > "$work/full/filler" 2>/dev/null
  play full "$work/full/frillora" "$assets" "$told_on_title"
  status=$?
  [ $status -eq 0 ] || { fail "full disk: status $status"; cat "$work/full.log"; }
  mkdir -p "$work/ro"
  mount -t tmpfs -o size=1m tmpfs "$work/ro" && mounted+=("$work/ro") && mount -o remount,ro "$work/ro"
  play readonly "$work/ro" "$assets" "$told_on_title"
  status=$?
  [ $status -eq 0 ] || { fail "read-only folder: status $status"; cat "$work/readonly.log"; }
  grep -q "Read-only file system" "$work/readonly.log" || fail "read-only folder: the log does not say why"
  grep -q "No space left on device" "$work/full.log" || fail "full disk: the log does not say why"
  # A returning player whose disk became read-only: a money-game tap is told as a
  # read-only folder, never as a full disk.
  mkdir -p "$work/later-ro"
  mount -t tmpfs -o size=1m tmpfs "$work/later-ro" && mounted+=("$work/later-ro")
  play first-files "$work/later-ro" "$assets" "$to_play"
  mount -o remount,ro "$work/later-ro"
  play tap-readonly "$work/later-ro" "$assets" 'waitfor active /Canvas/PlayButton
wait 10
tap /Canvas/PlayButton
timeout 20s
waitfor active /Canvas/RightTools/MoneyButton
wait 5
tap /Canvas/RightTools/MoneyButton
waitfor scene Money
waitfor active /Canvas/TapArea/Target
wait 5
tap 540 700
waitfor active /CommonPopup_Instance/CommonPopup/Window/MiddleButton
wait 30
print text /CommonPopup_Instance/CommonPopup/Window/Message
quit'
  status=$?
  told=$(awk '/^print [0-9]*: /{on=1} on{print} on && /"$/{exit}' "$work/tap-readonly.log")
  [ $status -eq 0 ] || { fail "tap on a read-only disk: status $status"; cat "$work/tap-readonly.log"; }
  case "$told" in
    *"read-only"*) ;;
    *) fail "tap on a read-only disk: the message does not say read-only: $told" ;;
  esac
  case "$told" in
    *"full"* | *"free space"*) fail "tap on a read-only disk: told as a full disk: $told" ;;
  esac
else
  echo "skipped: full disk and read-only folder (mounting a small file system needs root)"
fi

[ $failures -eq 0 ] && echo "player_files: passed"
exit $((failures > 0))

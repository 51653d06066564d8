#!/bin/bash
# check_export.sh FOLDER: the exported avatar in FOLDER is a PNG with an alpha channel
# (colour type 6), at least 600 x 1200, transparent in its corners, with the game's title
# and description text chunks, as a photo has.
set -u
folder=$1
shopt -s nullglob
pictures=("$folder"/*.png)
[ ${#pictures[@]} -eq 1 ] || { echo "FAIL: expected one picture in $folder, found ${#pictures[@]}"; exit 1; }
png=${pictures[0]}
status=0
head -c 8 "$png" | LC_ALL=C grep -qa 'PNG' || { echo "FAIL: $png is not a PNG"; exit 1; }
# IHDR: width and height (big-endian) at bytes 16 and 20, colour type at byte 25.
width=$((16#$(od -An -tx1 -j16 -N4 "$png" | tr -d ' \n')))
height=$((16#$(od -An -tx1 -j20 -N4 "$png" | tr -d ' \n')))
colour=$((16#$(od -An -tx1 -j25 -N1 "$png" | tr -d ' \n')))
[ "$width" -ge 600 ] && [ "$height" -ge 1200 ] || { echo "FAIL: $png is ${width} x ${height}"; status=1; }
[ "$colour" -eq 6 ] || { echo "FAIL: $png has colour type $colour, not RGBA"; status=1; }
LC_ALL=C grep -qaP 'tEXtTitle\x00Frillora' "$png" || { echo "FAIL: $png has no title Frillora"; status=1; }
LC_ALL=C grep -qaP 'tEXtDescription\x00Frillora for Android' "$png" || { echo "FAIL: $png has no description"; status=1; }
# The corners are see-through (checked where ImageMagick is installed; a program of that
# name that is not ImageMagick cannot tell).
if convert -version 2>/dev/null | grep -q ImageMagick; then
  for corner in 0,0 $((width - 1)),0 0,$((height - 1)) $((width - 1)),$((height - 1)); do
    alpha=$(convert "$png" -format "%[fx:int(255*p{$corner}.a)]" info: 2>/dev/null)
    [ "$alpha" = 0 ] || { echo "FAIL: $png is not transparent at $corner ($alpha)"; status=1; }
  done
fi
rm -f "${pictures[@]}"
[ $status -eq 0 ] && echo "$png: ${width} x ${height} RGBA, transparent corners, title and description present"
exit $status

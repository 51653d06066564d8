#!/bin/bash
# check_photo.sh FOLDER: the photo the dress-up script took is in FOLDER, a PNG with the
# game's title and description text chunks. The pictures are removed afterwards, so the
# next run must take its own.
set -u
folder=$1
shopt -s nullglob
pictures=("$folder"/*.png)
[ ${#pictures[@]} -gt 0 ] || { echo "FAIL: no picture in $folder"; exit 1; }
newest=$(ls -t "${pictures[@]}" | head -1)
status=0
if [ -z "$(find "$newest" -mmin -10)" ]; then echo "FAIL: $newest is older than this run"; status=1; fi
LC_ALL=C grep -qaP 'tEXtTitle\x00Frillora' "$newest" || { echo "FAIL: $newest has no title Frillora"; status=1; }
LC_ALL=C grep -qaP 'tEXtDescription\x00Frillora for Android' "$newest" ||
  { echo "FAIL: $newest has no description"; status=1; }
head -c 8 "$newest" | LC_ALL=C grep -qa 'PNG' || { echo "FAIL: $newest is not a PNG"; status=1; }
rm -f "${pictures[@]}"
[ $status -eq 0 ] && echo "$newest: title and description present"
exit $status

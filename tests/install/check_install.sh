#!/bin/bash
# check_install.sh BUILD_DIR SCRIPT
# Installs the build into a fresh prefix (with a space in its name, as a player's folder
# may have) and checks the installed copy: the game finds its own assets and reaches the
# dress-up screen, frillora-save answers --help, the desktop entry and the AppStream
# metainfo validate, and the icons and manual pages are where desktops look for them.
set -euo pipefail
build=$1 script=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix="$root/my games/usr"
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" > "$root/install.log" || { cat "$root/install.log"; fail "cmake --install"; }

# Nothing tells the installed game where its assets are.
unset FRILLORA_ASSETS
mkdir -p "$root/work"
cd "$root/work"
timeout --kill-after=5 100 "$prefix/bin/frillora" --headless --data-dir "$root/player" --script "$script" \
  || fail "the installed game did not play $(basename "$script")"
[ -s "$root/player/pocketSavedFileName.json" ] || fail "the installed game wrote no pocket file"

"$prefix/bin/frillora-save" --help > "$root/help.txt" || fail "frillora-save --help exited with $?"
grep -q "frillora-save show FILE" "$root/help.txt" || fail "frillora-save --help shows no usage"

app=org.frillora.Frillora
desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app.metainfo.xml" || fail "metainfo"
for size in 16 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png"
  [ -s "$icon" ] || fail "no ${size}x${size} icon"
  # PNG width and height are the big-endian words at bytes 16 and 20.
  dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/$app.svg" ] || fail "no scalable icon"
zcat "$prefix/share/man/man1/frillora-save.1.gz" | grep -q "^\.SH NAME" || fail "frillora-save manual page"
zcat "$prefix/share/man/man6/frillora.6.gz" | grep -q "^\.SH NAME" || fail "frillora manual page"
[ -d "$prefix/share/frillora/assets/StreamingAssets" ] || fail "no assets under share/frillora"
echo "installed copy: passed"

#!/bin/bash
# check_planted_calls.sh ROOT: scripts/check_layers.sh must pass on a copy of the sources and
# fail on every call to the system planted outside the operating-system seam, one at a time,
# naming the file. The copy lives in a temporary folder; the sources are never touched.
set -u
root=${1:-$(dirname "${BASH_SOURCE[0]}")/../..}
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -r "$root/engine" "$root/game" "$root/app" "$root/tools" "$root/scripts" "$copy/"

if ! bash "$copy/scripts/check_layers.sh" "$copy" > "$copy/out.txt"; then
  cat "$copy/out.txt"
  echo "FAIL: the rules do not hold on the sources themselves"
  exit 1
fi

failures=0
# plant FILE LINE: LINE appended to FILE must make the check fail and name FILE.
plant() {
  local file=$1 line=$2
  cp "$copy/$file" "$copy/kept"
  printf '%s\n' "$line" >> "$copy/$file"
  if bash "$copy/scripts/check_layers.sh" "$copy" > "$copy/out.txt"; then
    echo "FAIL: not caught in $file: $line"
    failures=$((failures + 1))
  elif ! grep -q -- "$file" "$copy/out.txt"; then
    echo "FAIL: caught, but $file is not named: $line"
    cat "$copy/out.txt"
    failures=$((failures + 1))
  else
    echo "caught in $file: $(grep -v '^  ' "$copy/out.txt" | head -1)"
  fi
  mv "$copy/kept" "$copy/$file"
}

plant engine/io/DataPaths.cpp 'static auto planted = std::filesystem::read_symlink("/proc/self/exe");'
plant game/core/Helpers.cpp 'static const char* planted = std::getenv("XDG_DATA_HOME");'
plant engine/io/Resources.cpp 'static const char* planted = std::getenv("HOME");'
plant engine/platform/Gallery.cpp 'static bool planted = StartDetached({"xdg-user-dir", "PICTURES"});'
plant engine/platform/Application.cpp 'static bool planted = StartDetached({"xdg-open", "https://example.com"});'
plant game/ui/OnlineCheck.cpp 'static int planted = getifaddrs(&list);'
plant engine/backend/sdl/SdlFontBackend.cpp 'static bool planted = FcInit();'
plant engine/backend/sdl/SdlFontBackend.cpp '#include <fontconfig/fontconfig.h>'
plant engine/io/SideCopy.cpp 'static int planted = ::renameat2(AT_FDCWD, "a", AT_FDCWD, "b", RENAME_NOREPLACE);'
plant app/main.cpp 'static int planted = mallopt(M_ARENA_MAX, 1);'
plant engine/backend/sdl/SdlLargeBlocks.cpp 'void Planted(void* block) { madvise(block, 1 << 21, MADV_HUGEPAGE); }'
plant engine/io/AtomicFile.cpp 'static pid_t planted = fork();'
plant tools/save/main.cpp 'void Planted(char** argv) { execvp(argv[0], argv); }'
plant engine/platform/ProcessEnd.cpp 'void Planted() { std::_Exit(0); }'
plant app/main.cpp 'static const char* planted = std::getenv("DISPLAY");'
plant engine/backend/sdl/SdlPlatform.cpp 'static const char* planted = std::getenv("WAYLAND_DISPLAY");'
plant game/core/Helpers.cpp 'static const char* planted = std::getenv("LC_ALL");'
plant engine/backend/sdl/SdlPlatform.cpp 'static bool planted = std::filesystem::exists("/dev/dri");'
# The game asks the engine's services, never the seam itself.
plant game/core/Helpers.cpp '#include "engine/platform/OperatingSystem.h"'
plant game/core/Helpers.cpp '#include "engine/platform/linux/Process.h"'

# A comment that names a call is no call.
cp "$copy/engine/io/SideCopy.cpp" "$copy/kept"
printf '%s\n' '  // renameat2(RENAME_NOREPLACE) is the Linux way; xdg-open is asked in "xdg-open" there.' >> "$copy/engine/io/SideCopy.cpp"
if ! bash "$copy/scripts/check_layers.sh" "$copy" > "$copy/out.txt"; then
  cat "$copy/out.txt"
  echo "FAIL: a comment was taken for a call"
  failures=$((failures + 1))
fi
mv "$copy/kept" "$copy/engine/io/SideCopy.cpp"

[ "$failures" -eq 0 ] || exit 1
echo "every planted call was caught"

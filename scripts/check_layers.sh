#!/usr/bin/env bash
# Checks the include rules of the layers (docs/ARCHITECTURE.md, "Layers") on the sources.
# Prints every include that breaks a rule and fails when there is one.
set -euo pipefail
cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}"

failed=0
# rule MESSAGE PATTERN FILES...: every include matching PATTERN in FILES breaks the rule.
rule() {
  local message=$1 pattern=$2
  shift 2
  local found
  found=$(grep -rnE --include='*.h' --include='*.cpp' "^#include [\"<]($pattern)" "$@" 2>/dev/null || true)
  if [[ -n $found ]]; then
    echo "$message:"
    echo "$found" | sed 's/^/  /'
    failed=1
  fi
}

engine_above_backend=$(find engine -mindepth 1 -maxdepth 1 -type d ! -name backend)
# shellcheck disable=SC2086
rule "only engine/backend/sdl includes SDL" 'SDL' game tools $engine_above_backend engine/backend/null
rule "the game and the tools include nothing of engine/backend" 'engine/backend/' game tools
# shellcheck disable=SC2086
rule "the engine above its backends includes no particular backend" 'engine/backend/(sdl|null)/' $engine_above_backend
rule "the engine never includes the game" 'game/' engine
# The floor of the game: what every subsystem may use, so it includes none of them.
rule "game/core includes only the engine and game/core" 'game/([^c]|c[^o]|co[^r]|cor[^e]|core[^/])' game/core

# The floor of the screens, game/ui: the kit, the popups and panels every screen shares.
# Above game/core it uses only the terms and the button sound, and those two stand on
# game/core alone, so no chain of includes leads from game/ui to a screen, a model or the ads.
# only_includes MESSAGE FOLDERS FILES...: every include of game/ in FILES outside game/FOLDERS
# (names joined by |) breaks the rule.
only_includes() {
  local message=$1 allowed=$2
  shift 2
  local found
  found=$(grep -rnE --include='*.h' --include='*.cpp' '^#include ["<]game/' "$@" 2>/dev/null |
    grep -vE "#include [\"<]game/($allowed)/" || true)
  if [[ -n $found ]]; then
    echo "$message:"
    echo "$found" | sed 's/^/  /'
    failed=1
  fi
}
only_includes "game/ui includes only the engine, game/core, the terms (game/localization) and the button sound (game/sound)" \
  'ui|core|localization|sound' game/ui
only_includes "game/localization includes only the engine and game/core" 'localization|core' game/localization
only_includes "game/sound includes only the engine and game/core" 'sound|core' game/sound
# The composition root stands above everything and nothing includes it but app/ and tests.
rule "only app/ includes the composition root" 'game/scenes/' engine game/core game/ads game/dressup game/gacha \
  game/localization game/model game/money_game game/photo_booth game/shop game/sound game/ui game/camera game/title
# The models below the game model never reach up to it (nor to a screen).
rule "sub-models do not include the game model" 'game/model/' game/dressup/DressupModel.h game/dressup/DressupModel.cpp \
  game/shop/ShopModel.h game/shop/ShopModel.cpp game/gacha/GachaManager.h game/gacha/GachaManager.cpp \
  game/photo_booth/RoomModel.h game/photo_booth/RoomModel.cpp


# The operating-system seam (engine/platform/OperatingSystem.h): what only some systems have
# is called only in an implementation of it, engine/platform/<system>/, and the engine asks
# it through that header. Calls in a whole-line comment do not count; tests/ and bench/ may
# use the system directly (they start programs and check the seam's answers against it).
rule "only the engine includes the operating system's seam" 'engine/platform/(OperatingSystem\.h|[^/"]+/)' game tools
# seam NAME PATTERN: a call (or the name of a system file or variable) matching PATTERN
# outside engine/platform/<system>/ breaks the seam.
seam() {
  local name=$1 pattern=$2 found
  found=$(find engine game app tools \( -name '*.h' -o -name '*.cpp' \) -not -path 'engine/platform/*/*' -print0 |
    xargs -0 grep -nE "$pattern" 2>/dev/null | grep -vE '^[^:]+:[0-9]+:[[:space:]]*//' || true)
  if [[ -n $found ]]; then
    echo "only engine/platform/<system>/ calls the system for $name:"
    echo "$found" | sed 's/^/  /'
    failed=1
  fi
}
seam "the executable's own path" '"/proc/self'
seam "the XDG folders and the home folder" '"(XDG_[A-Z_]+|HOME)"'
seam "the desktop's helpers" '"xdg-[a-z-]+"'
seam "the network interfaces" '\b(get|free)ifaddrs\b'
seam "fonts" '\bFc[A-Z][A-Za-z]*\(|<fontconfig/'
seam "renaming without replacing" '\brenameat2\b|\bRENAME_NOREPLACE\b'
seam "the memory policy" '\b(mallopt|malloc_trim|madvise)\b|\bMADV_HUGEPAGE\b'
seam "starting programs" '\b(fork|vfork|execl|execlp|execle|execv|execvp|execvpe|execve|posix_spawnp?|system|popen)\('
seam "ending the process without teardown" '\b(_exit|_Exit|quick_exit)\('
seam "the display variables" '"(WAYLAND_)?DISPLAY"'
seam "the locale variables" '"(LC_[A-Z]+|LANG)"'
seam "the GPU devices" '"/dev/dri'

if [[ $failed -ne 0 ]]; then
  exit 1
fi
echo "include rules and the operating-system seam hold"

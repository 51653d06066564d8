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

if [[ $failed -ne 0 ]]; then
  exit 1
fi
echo "include rules hold"

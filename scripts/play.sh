#!/usr/bin/env bash
# Sets up, builds and starts the game: installs only what playing needs and builds only the
# game, its content tool and its assets (in build-play/). Extra arguments go to the game
# (try --help).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh scripts/packages-play.txt
cmake --preset play
cmake --build --preset play
exec ./build-play/bin/frillora "$@"

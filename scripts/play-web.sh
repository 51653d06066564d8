#!/usr/bin/env bash
# Sets up, builds and serves the browser build: the web libraries from Debian's source
# packages (built once into a cache), the game for WebAssembly with its assets, the page
# served from build-web/web on 127.0.0.1 (any static host serves it the same way). Prints
# the address; Ctrl+C stops the server. PORT chooses the port (default 8080).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/web/setup-web-deps.sh
cmake --preset web
cmake --build --preset web
port=${PORT:-8080}
echo "play-web: open http://127.0.0.1:$port/ (serving build-web/web; Ctrl+C stops)"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/web

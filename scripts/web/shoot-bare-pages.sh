#!/usr/bin/env bash
# Builds the web preset, serves build-web/web on 127.0.0.1 and loads each bare page in headless
# Chromium (Debian's), which saves a screenshot to build-web/screenshots/<page>.png. Fails when
# a page does not report its drawn frame. Needs scripts/web/setup-web-deps.sh to have run.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
cmake --preset web >/dev/null
cmake --build --preset web

out=build-web/screenshots
mkdir -p "$out"
log=$(mktemp)
profile=$(mktemp -d)
server=""
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$profile" "$log"
}
trap cleanup EXIT

# Port 0: the system picks a free one, which the server prints.
/usr/bin/python3 -u -m http.server 0 --bind 127.0.0.1 --directory build-web/web >"$log" 2>&1 &
server=$!
port=""
for _ in $(seq 50); do
  port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$log" | head -1)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "shoot-bare-pages: the static server did not start" >&2; cat "$log" >&2; exit 1; }

# Chromium refuses to start as root without --no-sandbox; a user's run keeps the sandbox.
# Each page gets 5 s of real time (--timeout) before the shot, so the time it reports is the
# real one from the start of the navigation, on a fresh profile (nothing cached).
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
failed=0
for page in bare-page bare-page-all-scripts; do
  console=$(timeout 120 chromium --headless --disable-gpu --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync --disable-quic --user-data-dir="$profile" "${sandbox[@]}" \
    --window-size=540,960 --timeout=5000 --enable-logging=stderr \
    --screenshot="$out/$page.png" "http://127.0.0.1:$port/$page/$page.html" 2>&1 | grep -o '"bare page: [^"]*"' || true)
  bytes=$(cat build-web/web/"$page"/"$page".{html,js,wasm,data} | wc -c)
  if [ -n "$console" ]; then
    echo "shoot-bare-pages: $page ($bytes bytes to download): ${console//\"/} -> $out/$page.png"
  else
    echo "shoot-bare-pages: $page never reported its frame" >&2
    failed=1
  fi
done
exit "$failed"

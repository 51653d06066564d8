#!/usr/bin/env bash
# The browser build's tests: sets up the web libraries (built once into a cache), builds the
# web preset, installs the browser tests' npm packages (puppeteer-core, from
# tests/web-e2e/package-lock.json; it never downloads a browser) and runs them in Debian's
# headless Chromium against build-web/web served on 127.0.0.1. Also the web helpers' unit
# tests. Screenshots land in build-web/screenshots/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/web/setup-web-deps.sh
cmake --preset web
cmake --build --preset web
/usr/bin/python3 -m unittest discover -s tests/web
mkdir -p build-web/screenshots
cd tests/web-e2e
npm ci --no-audit --no-fund --ignore-scripts
# One browser at a time: the files run one after the other.
node --test --test-concurrency=1 test/

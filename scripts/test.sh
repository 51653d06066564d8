#!/usr/bin/env bash
# Sets up, builds with warnings as errors and the address and undefined-behaviour
# sanitizers, and runs every test (unit tests, content checks, scripted game runs, a short
# fuzzing run of the loaders), then the browser build and its tests in headless Chromium.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh
cmake --preset ci
cmake --build --preset ci
ctest --preset ci
# The loaders of outside input under libFuzzer: the corpus replayed, then 10 s a harness.
bash scripts/fuzz.sh 10
# The browser build: its libraries (built once into a cache), the page, and its tests.
bash scripts/test-web.sh

#!/usr/bin/env bash
# Sets up, builds with warnings as errors and the address and undefined-behaviour
# sanitizers, and runs every test (unit tests, content checks, scripted game runs).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/setup.sh
cmake --preset ci
cmake --build --preset ci
ctest --preset ci

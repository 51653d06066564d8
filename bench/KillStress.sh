#!/bin/bash
# KillStress.sh [BIN_DIR] [RANDOM_PER_SCRIPT]: the kill test of tests/e2e/kills at scale.
# Every call boundary of each money operation once, and RANDOM_PER_SCRIPT pairs of kills
# at random moments of each script (default 140: with the seven scripts, over 2,000 kills
# in all). Prints each kill that broke a money rule and the totals; fails when one did.
# BIN_DIR: a build's bin folder (default build/bin), its assets beside it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bin=${1:-build/bin}
random=${2:-140}
build=$(dirname "$bin")
preload=$(find "$build/tests" -name 'libfrillora_kill_at_call.so' | head -1)
[ -n "$preload" ] || { echo "KillStress: build the tests first (libfrillora_kill_at_call.so)" >&2; exit 1; }
start=$(date +%s)
bash tests/e2e/kills/run_kills.sh "$bin/frillora" "$bin/frillora-save" "$build/assets" "$preload" \
  "$build/kill-stress" "$random"
echo "KillStress: $(( $(date +%s) - start )) s on $(nproc) cores"

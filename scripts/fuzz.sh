#!/usr/bin/env bash
# Fuzzes the loaders of outside input with libFuzzer (clang, address and undefined-behaviour
# sanitizers): the binary dictionary reader, the JSON record loader, the term file parser,
# the atlas index parser and the PNG page loader.
#
#   bash scripts/fuzz.sh            replay the seed corpus and the regression cases, then
#                                   fuzz each harness for 10 s (what CI runs)
#   bash scripts/fuzz.sh 600        the same, 600 s per harness (a longer run)
#   bash scripts/fuzz.sh 0          replay only
#
# Builds into build-fuzz/. New inputs found go to build-fuzz/corpus/HARNESS (the seeds in
# tests/fuzz/corpus stay as they are); a crash leaves its input in build-fuzz/crashes and
# fails the run: copy it to tests/fuzz/regressions/HARNESS/ once it is fixed, so every
# later run replays it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-10}
harnesses=(Nrbf JsonRecord TermFile AtlasIndex PngPage Journal)
build=build-fuzz
cmake -S tests/fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Quiet unless it fails: then its output says why.
if ! cmake --build "$build" -j "${FUZZ_JOBS:-4}" > "$build/build.log" 2>&1; then
  tail -n 40 "$build/build.log" >&2
  echo "fuzz: the harnesses do not build (the whole log is $build/build.log)" >&2
  exit 1
fi
mkdir -p "$build/crashes"
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for harness in "${harnesses[@]}"; do
  exe="$build/fuzz_$harness"
  seeds="tests/fuzz/corpus/$harness"
  regressions="tests/fuzz/regressions/$harness"
  corpus="$build/corpus/$harness"
  mkdir -p "$corpus" "$regressions"
  # Every seed and every past crash input must pass.
  # No input of at most 64 KiB may make a loader ask for more than 256 MiB at once.
  if ! "$exe" -runs=0 -malloc_limit_mb=256 "$seeds" "$regressions" >"$build/$harness-replay.log" 2>&1; then
    echo "fuzz $harness: the replay of the corpus failed"; tail -30 "$build/$harness-replay.log"; status=1; continue
  fi
  [ "$seconds" -gt 0 ] || { echo "fuzz $harness: replayed $(ls "$seeds" | wc -l) seeds"; continue; }
  if ! "$exe" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 \
      -artifact_prefix="$build/crashes/$harness-" "$corpus" "$seeds" >"$build/$harness.log" 2>&1; then
    echo "fuzz $harness: FAILED, input in $build/crashes"; tail -40 "$build/$harness.log"; status=1; continue
  fi
  # The last status line: executions, coverage and corpus size.
  runs=$(grep -o 'Done [0-9]* runs' "$build/$harness.log" | tail -1 | grep -o '[0-9]*' || echo '?')
  line=$(grep -E '^#[0-9]+' "$build/$harness.log" | tail -1 || true)
  echo "fuzz $harness: $runs executions in ${seconds}s; corpus $(ls "$corpus" | wc -l) inputs; $line"
done
exit $status

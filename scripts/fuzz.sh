#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while.
#   scripts/fuzz.sh            every target, 30 s each
#   scripts/fuzz.sh 60 parse_value binary_value
#   scripts/fuzz.sh --build-only
# Seeds: fuzz/corpus/<target>/ (small real files); findings: fuzz-corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUENLOR_FUZZ_BUILD_DIR:-build-fuzz}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DQUENLOR_FUZZ=ON -DQUENLOR_GUI=OFF -DQUENLOR_TESTS=OFF -DQUENLOR_BENCH=OFF >/dev/null
targets=$(cd fuzz && ls *.cpp | sed 's/\.cpp$//')
cmake --build "$build" -j"$(nproc)" --target $(printf 'fuzz_%s ' $targets)
[ "${1:-}" = "--build-only" ] && exit 0

seconds=${1:-30}
shift || true
[ $# -gt 0 ] && targets="$*"
mkdir -p fuzz-corpus
for t in $targets; do
  mkdir -p "fuzz-corpus/$t"
  # New findings go to fuzz-corpus/<target>; the committed seeds start it off.
  seeds=()
  [ -d "fuzz/corpus/$t" ] && seeds=("fuzz/corpus/$t")
  echo "== fuzz_$t for ${seconds}s"
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "fuzz-corpus/$t" "${seeds[@]}"
done

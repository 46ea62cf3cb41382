#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while.
#   scripts/fuzz.sh            every target, 30 s each
#   scripts/fuzz.sh 60 parse_value binary_value
#   scripts/fuzz.sh --build-only
# Seeds: fuzz/corpus/<target>/ (small real files); inputs found:
# fuzz-corpus/<target>/; the input of a crash, leak, time-out or memory
# overrun: fuzz-corpus/artifacts/<target>/.
# QUENLOR_FUZZ_JOBS limits the build's parallel jobs (default: every core);
# QUENLOR_WERROR=ON makes compiler warnings errors (./test.sh sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUENLOR_FUZZ_BUILD_DIR:-build-fuzz}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DQUENLOR_FUZZ=ON -DQUENLOR_GUI=OFF -DQUENLOR_TESTS=OFF -DQUENLOR_BENCH=OFF \
  -DQUENLOR_WERROR="${QUENLOR_WERROR:-OFF}" >/dev/null
targets=$(cd fuzz && ls *.cpp | sed 's/\.cpp$//')
[ "${1:-}" != "--build-only" ] && [ $# -gt 1 ] && targets="${*:2}"
cmake --build "$build" -j"${QUENLOR_FUZZ_JOBS:-$(nproc)}" --target $(printf 'fuzz_%s ' $targets)
[ "${1:-}" = "--build-only" ] && exit 0

# The longest input each target is given: above every limit of the reader it
# drives, so that the fuzzer can reach what lies past them. The HTTP
# response's header limit is 4096 bytes and its size-line limit 4096; a
# header past them must split over many pieces, which is how the
# header-limit mismatch was found. -len_control=0 lets inputs grow to this
# length from the start: libFuzzer otherwise raises it slowly from the size
# of the largest seed and, in minutes, stays far below it.
max_len() {
  case "$1" in
    http_response|http_header|http_dechunk) echo 70000 ;;
    package_split|package_load|package_write|combine_packages|agent_text|script_file|signal_file|active_math)
      echo 65536 ;;
    *) echo 16384 ;;
  esac
}

seconds=${1:-30}
mkdir -p fuzz-corpus
for t in $targets; do
  mkdir -p "fuzz-corpus/$t" "fuzz-corpus/artifacts/$t"
  # New findings go to fuzz-corpus/<target>; the committed seeds start it off.
  # The input that failed goes beside them, out of the corpus (which would
  # replay it first on the next run) and out of the tree's root.
  seeds=()
  [ -d "fuzz/corpus/$t" ] && seeds=("fuzz/corpus/$t")
  echo "== fuzz_$t for ${seconds}s, inputs up to $(max_len "$t") bytes"
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len="$(max_len "$t")" -len_control=0 -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="fuzz-corpus/artifacts/$t/" "fuzz-corpus/$t" "${seeds[@]}"
done

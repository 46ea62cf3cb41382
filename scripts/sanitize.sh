#!/usr/bin/env bash
# Builds every layer, both programs and their tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, with the invariant checks (QUENLOR_CHECK) on and
# warnings as errors, in their own folder, and runs those tests (the windows
# offscreen); the first finding stops the test it is in and fails the run.
#   scripts/sanitize.sh              build and test
#   scripts/sanitize.sh --build-only
# Qt is not instrumented: .ci/lsan.supp names the leaks of its own and of the
# libraries under it that the tests meet.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${QUENLOR_SANITIZE_BUILD_DIR:-build-sanitize}
jobs=${QUENLOR_JOBS:-$(nproc)}
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all -DQUENLOR_CHECKS=1"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DQUENLOR_GUI=ON -DQUENLOR_TESTS=ON -DQUENLOR_BENCH=OFF -DQUENLOR_FUZZ=OFF -DQUENLOR_WERROR=ON \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j"$jobs"
[ "${1:-}" = "--build-only" ] && exit 0

here=$(pwd)
export QT_QPA_PLATFORM=offscreen
# The window tests run offscreen here, whatever the caller chose (scripts/window-test.sh).
export QUENLOR_TEST_PLATFORM=offscreen
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$here/.ci/lsan.supp:print_suppressions=0"
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 600

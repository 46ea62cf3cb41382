#!/usr/bin/env bash
# Set-up, configure, build and run every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-deps.sh
build=${QUENLOR_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENLOR_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 300

# The GUI-free layers' tests once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build folder of their own.
asan=${QUENLOR_ASAN_BUILD_DIR:-build-asan}
cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENLOR_GUI=OFF -DQUENLOR_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined" >/dev/null
cmake --build "$asan" -j"$(nproc)"
ASAN_OPTIONS=halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp" \
  ctest --test-dir "$asan" --output-on-failure -j"$(nproc)" --timeout 600

# The fuzz targets must keep compiling (running them is scripts/fuzz.sh).
scripts/fuzz.sh --build-only >/dev/null
echo "fuzz targets built"

# The GUI-free layers' tests once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, in their own build folder.
QUENLOR_SANITIZE_BUILD_DIR="${build}-sanitize" scripts/sanitize.sh
echo "sanitizer tests passed"

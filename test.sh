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

# The fuzz targets must keep compiling (running them is scripts/fuzz.sh).
scripts/fuzz.sh --build-only >/dev/null
echo "fuzz targets built"

# The GUI-free layers' tests once more under AddressSanitizer and
# UndefinedBehaviorSanitizer, in their own build folder.
QUENLOR_SANITIZE_BUILD_DIR="${build}-sanitize" scripts/sanitize.sh
echo "sanitizer tests passed"

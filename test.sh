#!/usr/bin/env bash
# Set-up, configure, build and run every test. A compiler warning, an include
# that points up a layer (or Qt outside the toolkit), a layer whose CMake DEPS
# do not match its includes, and a file that clang-format would change each
# fail the run.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-deps.sh

scripts/check_layers.py
scripts/check_layers_test.py
echo "layers checked"
# The format check: every C++ file as clang-format with .clang-format leaves
# it. QUENLOR_CHECK_FORMAT=0 skips it.
if [ "${QUENLOR_CHECK_FORMAT:-1}" != 0 ]; then
  scripts/check_format.sh
  echo "format checked"
fi

build=${QUENLOR_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENLOR_BENCH=ON -DQUENLOR_WERROR=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
QUENLOR_TEST_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 300
# The window tests once more on a real X server, as a desktop runs them: each
# test on a fresh Xvfb of its own (an empty clipboard, nobody else's focus),
# see scripts/window-test.sh.
QUENLOR_TEST_PLATFORM=xcb ctest --test-dir "$build" -L window --output-on-failure -j"$(nproc)" --timeout 300
echo "window tests passed under X"

# The fuzz targets must keep compiling (running them is scripts/fuzz.sh).
# Quiet unless it fails.
log=$(mktemp)
if ! QUENLOR_WERROR=ON scripts/fuzz.sh --build-only >"$log" 2>&1; then
  cat "$log"
  rm -f "$log"
  exit 1
fi
rm -f "$log"
echo "fuzz targets built"

# Every test once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# with the invariant checks on, in their own build folder.
QUENLOR_SANITIZE_BUILD_DIR="${build}-sanitize" scripts/sanitize.sh
echo "sanitizer tests passed"

#!/usr/bin/env bash
# Runs Quenlor: installs the Debian packages it needs when they are missing,
# builds the program when it is out of date, and starts it.
#   ./run.sh [agent.qnx ...]
# Without a display it runs under xvfb-run, or offscreen when
# QT_QPA_PLATFORM=offscreen is set.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup-deps.sh"
build="${QUENLOR_BUILD_DIR:-$here/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target quenlor -j"$(nproc)" >/dev/null
program="$build/app/quenlor/quenlor"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  if command -v xvfb-run >/dev/null 2>&1; then
    exec xvfb-run -a "$program" "$@"
  fi
  export QT_QPA_PLATFORM=offscreen
fi
exec "$program" "$@"

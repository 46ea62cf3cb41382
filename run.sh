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
  echo "run.sh: configuring the build in $build" >&2
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# Quiet when the program is up to date: the steps every build runs (the check
# of the source lists, the start settings' placing) say nothing. Any other
# step says that the program is being built and shows ninja's progress
# ([done/total] and the step) with the compiler's messages, on standard error
# so that the program's own output stays apart.
told="$(mktemp)"
if ! cmake --build "$build" --target quenlor -j"$(nproc)" 2>&1 | awk -v told="$told" '
  /^\[[0-9]+\/[0-9]+\] (Re-checking globbed directories|settings\.ini in the program folder)/ { next }
  /^ninja: no work to do/ { next }
  !said { print "run.sh: building Quenlor in '"$build"' (a first build takes a few minutes: see README.md)"; said = 1; print "" > told }
  { print; fflush() }
' >&2; then
  rm -f "$told"
  echo "run.sh: the build failed (above)" >&2
  exit 1
fi
[ -s "$told" ] && echo "run.sh: built" >&2
rm -f "$told"
program="$build/app/quenlor/quenlor"
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  if command -v xvfb-run >/dev/null 2>&1; then
    exec xvfb-run -a "$program" "$@"
  fi
  export QT_QPA_PLATFORM=offscreen
fi
exec "$program" "$@"

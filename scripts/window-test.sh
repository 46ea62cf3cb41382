#!/usr/bin/env bash
# ctest starts every test of the window test programs (those that drive
# windows through the toolkit's test driver) through this script:
#   window-test.sh <test program> <arguments>...
# The window platform is QUENLOR_TEST_PLATFORM: offscreen (the default) or
# xcb. Under xcb the run gets an X server of its own (Xvfb on a display it
# picks itself, stopped when the run ends), so its clipboard starts empty, as
# on a fresh login, and no test running beside it takes the keyboard focus
# from its windows.
set -euo pipefail

platform=${QUENLOR_TEST_PLATFORM:-offscreen}
for arg in "$@"; do
  # ctest lists the tests through here too; a listing opens no window.
  if [ "$arg" = --gtest_list_tests ]; then platform=offscreen; fi
done
export QT_QPA_PLATFORM=$platform
if [ "$platform" != xcb ]; then
  exec "$@"
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/quenlor-x.XXXXXX")
server=""
stop() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap stop EXIT
trap 'exit 143' TERM INT HUP

# Xvfb writes the display's number to the pipe once it takes connections.
mkfifo "$dir/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 -dpi 96 3>"$dir/display" >"$dir/server.log" 2>&1 &
server=$!
display=""
read -r -t 30 display <"$dir/display" || true
if [ -z "$display" ]; then
  echo "window-test.sh: Xvfb did not start:" >&2
  cat "$dir/server.log" >&2
  exit 1
fi
# Nothing is left behind should the run be killed (ctest's timeout kills
# the test and the server with it).
rm -rf "$dir"

export DISPLAY=":$display"
unset WAYLAND_DISPLAY
status=0
"$@" || status=$?
exit "$status"

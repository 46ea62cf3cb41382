#!/bin/sh
# scripts/screenshots.sh FOLDER [BUILD_DIR]
# Writes a PNG of every window of both programs into FOLDER, each window as it
# opens with a new agent, drawn offscreen (no display needed), so that a
# reviewer can page through them. BUILD_DIR is the configured build folder
# (default: build); the two test programs that draw the windows are built
# first when they are missing or out of date.
set -eu

if [ $# -lt 1 ]; then
  echo "usage: $0 FOLDER [BUILD_DIR]" >&2
  exit 2
fi
folder=$1
build=${2:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
case "$build" in
  /*) ;;
  *) build="$root/$build" ;;
esac
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "$0: $build is not a configured build folder" >&2
  exit 1
fi

cmake --build "$build" --target test_ui test_companion
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)

QT_QPA_PLATFORM=offscreen QUENLOR_SCREENSHOTS="$folder" \
  "$build/tests/ui/test_ui" --gtest_filter='WindowFit.ScreenshotsOfEveryWindowWhenAsked'
QT_QPA_PLATFORM=offscreen QUENLOR_SCREENSHOTS="$folder" \
  "$build/tests/companion/test_companion" --gtest_filter='WindowFit.ScreenshotsOfEveryWindowWhenAsked'

echo "$(ls "$folder"/*.png | wc -l) pictures in $folder"

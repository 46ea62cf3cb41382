#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the benchmarks need.
# Skips everything already installed, so a second run takes seconds.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libffi-dev rapidjson-dev lua5.4 liblua5.4-dev
  clang libclang-rt-14-dev clang-format python3
  qt6-base-dev libgl-dev fonts-liberation
  xvfb xauth
  curl
  valgrind
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

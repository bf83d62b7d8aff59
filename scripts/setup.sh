#!/usr/bin/env bash
# Installs the Debian packages the build, the asset generator and the tests
# need. As root it runs apt-get; otherwise it prints the one line to run.
set -euo pipefail

packages=(
  cmake g++ make pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libsqlite3-dev sqlite3 libglm-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth xdotool imagemagick
  fonts-dejavu-core fonts-dejavu-extra espeak-ng sox lame
  clang libclang-rt-14-dev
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

if [ "$(id -u)" -eq 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "setup: missing packages. Run:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi

#!/usr/bin/env bash
# Sets up, builds (with the generated assets and pack) and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF
cmake --build build -j"$(nproc)"
cd build
exec ./velmora "$@"

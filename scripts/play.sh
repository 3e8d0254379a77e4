#!/usr/bin/env bash
# Sets up, builds and starts the game. Arguments are passed to the game (a puzzle path).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The game alone: the tests and benchmarks are left to scripts/test.sh.
bash scripts/build.sh -DZEM_BUILD_TESTS=OFF -DZEM_BUILD_BENCH=OFF
exec ./build/bin/zemplay32 "$@"

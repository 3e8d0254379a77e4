#!/usr/bin/env bash
# Sets up, builds and starts the game. Arguments are passed to the game (a puzzle path).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec ./build/bin/zemplay32 "$@"

#!/usr/bin/env bash
# validate.sh TOOL ARGS...: runs a validator, failing with a clear message when it is missing.
set -uo pipefail
if ! command -v "$1" >/dev/null; then
  echo "$1 is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
exec "$@"

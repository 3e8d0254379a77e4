#!/usr/bin/env bash
# Starts the game twice: the first start shows its window, the second hands its path to the
# first and ends at once; the first then quits cleanly by itself.
set -uo pipefail
exe=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 700 "$tmp"
export XDG_RUNTIME_DIR=$tmp XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data QT_QPA_PLATFORM=offscreen
passed=0 failed=0
check() { if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "failed: $*" >&2; fi; }

ZEMLITTA_AUTOQUIT_MS=8000 "$exe" 2>"$tmp/first.log" &
first=$!
for _ in $(seq 300); do [ -S "$tmp/zemlitta-instance" ] && break; sleep 0.05; done
check test -S "$tmp/zemlitta-instance"

start=$(date +%s%N)
# A second start that did not hand over would keep its own window for a minute: timeout 124.
ZEMLITTA_AUTOQUIT_MS=60000 timeout 30 "$exe" "$tmp/some puzzle.pz3" 2>"$tmp/second.log"
rc=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
check test "$rc" -eq 0

wait "$first"
check test $? -eq 0
echo "startup smoke: second start ended after ${elapsed_ms} ms"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

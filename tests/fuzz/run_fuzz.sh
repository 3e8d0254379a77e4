#!/usr/bin/env bash
# Runs a fuzz target for a bounded time over its seed corpus.
# Usage: run_fuzz.sh <fuzzer binary or "build"> <seed corpus> <work folder> <seconds> [source folder]
#        [target] [largest input]
# With "build", the target (default fuzz_puzzle) is first built with clang in <work folder>/build
# from [source folder].
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=$4 target=${6:-fuzz_puzzle} max_len=${7:-4096}
mkdir -p "$work"
if [ "$fuzzer" = build ]; then
  src=$5
  cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$work/build" --target "$target" >/dev/null
  fuzzer="$work/build/$target"
fi
rm -rf "$work/corpus"
mkdir -p "$work/corpus"
# -malloc_limit_mb: no input of a few KB may make the reader allocate anything large.
"$fuzzer" -max_total_time="$seconds" -max_len="$max_len" -malloc_limit_mb=64 -rss_limit_mb=1024 -timeout=10 \
  -print_final_stats=1 "$work/corpus" "$seeds" 2>"$work/fuzz.log" || { tail -50 "$work/fuzz.log"; exit 1; }
grep -E 'stat::number_of_executed_units|stat::peak_rss_mb' "$work/fuzz.log" || true
echo "fuzz: 1 passed, 0 failed"

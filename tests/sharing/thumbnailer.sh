#!/usr/bin/env bash
# thumbnailer.sh ZEMTHUMBNAIL SETS_DIR: runs the thumbnailer as a file manager does, on the
# bundled puzzles and sets, on a drawing, and on hostile files (endless devices, a FIFO, a folder,
# garbage, a puzzle too large to draw, a set pointing at a FIFO). Each run must end by itself with
# the documented status, and only a thumbnail that was made may be left behind.
set -uo pipefail
thumbnailer=$1 sets=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 700 "$tmp"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$tmp
failed=0 passed=0
fail() { echo "failed: $*" >&2; failed=$((failed + 1)); }
png_side() { od -An -tu1 -j16 -N8 "$1" | awk '{w = $1*16777216 + $2*65536 + $3*256 + $4; h = $5*16777216 + $6*65536 + $7*256 + $8; print (w > h ? w : h)}'; }

# expect STATUS NAME INPUT [SIZE]: the thumbnail of INPUT, at most SIZE (default 256) pixels.
expect() {
  local want=$1 name=$2 input=$3 size=${4:-256} out=$tmp/out-$RANDOM.png
  timeout 20 "$thumbnailer" -s "$size" "$input" "$out" 2>"$tmp/err"
  local rc=$?
  if [ "$rc" -ne "$want" ]; then
    fail "$name: status $rc, expected $want ($(cat "$tmp/err"))"
    return
  fi
  if [ "$want" -eq 0 ]; then
    local side
    side=$(png_side "$out")
    if [ -z "$side" ] || [ "$side" -gt "$size" ] || [ "$side" -lt 16 ]; then
      fail "$name: thumbnail of ${side:-no} pixels for size $size"
      rm -f "$out"*
      return
    fi
  elif ls "$out"* >/dev/null 2>&1; then
    fail "$name: a file was left at $out"
    rm -f "$out"*
    return
  fi
  rm -f "$out"*
  passed=$((passed + 1))
}

puzzle=$(ls "$sets"/*/*001.pz3 | head -n 1)
set_file=$(ls "$sets"/*/*.ps3 | head -n 1)
[ -f "$puzzle" ] && [ -f "$set_file" ] || { echo "no bundled puzzles in $sets" >&2; exit 1; }
expect 0 "a bundled puzzle" "$puzzle"
expect 0 "a bundled puzzle, large size" "$puzzle" 1024
expect 0 "a bundled puzzle, tiny size" "$puzzle" 16
expect 0 "a bundled set" "$set_file"
cp "$puzzle" "$tmp/no-extension"
expect 0 "a puzzle known by its signature" "$tmp/no-extension"

# A drawing of 12 x 10 cells, all white but for one black cell: widths, the two pictures, the
# text record (ten empty strings), maker flag, level, expiry.
python3 - "$tmp/drawing.mo3" <<'PY'
import struct, sys
mono = [0] * (104 * 104); mono[0] = -1
data = struct.pack('<ii', 12, 10) + struct.pack('<%dh' % len(mono), *mono) + bytes(2 * 104 * 104)
data += b'\0\0' * 10 + struct.pack('<hid', -1, 0, 0.0)
open(sys.argv[1], 'wb').write(data)
PY
expect 0 "a drawing" "$tmp/drawing.mo3"

# Hostile files.
mkfifo "$tmp/fifo.pz3"
ln -s /dev/zero "$tmp/zero.pz3"
ln -s /dev/urandom "$tmp/random.mo3"
ln -s "$tmp/loop.ps3" "$tmp/loop.ps3"
mkdir "$tmp/folder.ps3"
head -c 4096 /dev/urandom >"$tmp/garbage.pz3"
cp "$tmp/garbage.pz3" "$tmp/garbage.ps3"
cp "$tmp/garbage.pz3" "$tmp/garbage.mo3"
# A puzzle of 1000 x 1000 cells: valid, but far too large to draw for a thumbnail.
python3 - "$tmp/huge.pz3" <<'PY'
import struct, sys
w = h = 1000
data = struct.pack('<IHiiii', 0x51724289, 0, w, h, 1, 1)
data += struct.pack('<%dh' % h, *([1] * h)) + struct.pack('<%dh' % w, *([1] * w))
data += struct.pack('<Ihi3i', 0, 0, 0, 0, 0, 0) + b'\0\0' * 10
data += bytes(2 * w * h) + bytes(2 * h) + bytes(2 * w) + bytes(2 * w * h) + struct.pack('<id', 0, 0.0)
open(sys.argv[1], 'wb').write(data)
PY
# 20 MB that start like a puzzle.
{ head -c 4 "$puzzle"; head -c 20000000 /dev/zero; } >"$tmp/long.pz3"
# Sets whose current puzzle is a FIFO, the huge puzzle, or a good puzzle outside the set's folder.
mkdir -p "$tmp/sets"
mkfifo "$tmp/sets/fifo001.pz3"
cp "$tmp/huge.pz3" "$tmp/sets/huge001.pz3"
cp "$puzzle" "$tmp/good001.pz3"
write_set() {
  printf 'Zemlitta Grid File Header hostile\r\n[File Name]\r\n%s\r\n[Current Number]\r\n 1\r\n[Max Number]\r\n 1\r\n\r\n\r\n' "$2" >"$tmp/sets/$1"
}
write_set "fifo###.ps3" fifo
write_set "huge###.ps3" huge
write_set "escape###.ps3" ../good
for f in fifo.pz3 zero.pz3 random.mo3 loop.ps3 folder.ps3 garbage.pz3 garbage.ps3 garbage.mo3 huge.pz3 long.pz3 \
         sets/fifo###.ps3 sets/huge###.ps3 sets/escape###.ps3 missing.pz3; do
  expect 1 "$f" "$tmp/$f"
done
[ -p "$tmp/sets/fifo001.pz3" ] || fail "the FIFO was touched"

# Writing where nothing can be written, and bad usage.
timeout 20 "$thumbnailer" "$puzzle" "$tmp/no/such/folder/out.png" 2>/dev/null
[ $? -eq 1 ] && passed=$((passed + 1)) || fail "an unwritable output did not end with status 1"
for args in "-s" "-s x $puzzle $tmp/o.png" "-s 0 $puzzle $tmp/o.png" "$puzzle"; do
  timeout 20 "$thumbnailer" $args 2>/dev/null
  [ $? -eq 2 ] && passed=$((passed + 1)) || fail "usage '$args' did not end with status 2"
done

echo "thumbnailer: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

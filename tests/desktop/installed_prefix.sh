#!/usr/bin/env bash
# installed_prefix.sh BUILD_DIR: installs the built game into a fresh prefix and checks it as a
# desktop would use it: its files and icons are in place, the engine is found beside it, the file
# kinds are recognised (by name and by content) and offered to the game, and the game started
# the way a file manager starts it (the launcher's Exec line with a puzzle file) runs from the
# prefix on its installed data and ends cleanly.
set -uo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 700 "$tmp"
prefix=$tmp/prefix
failed=0
fail() { echo "failed: $*" >&2; failed=$((failed + 1)); }

for tool in update-mime-database update-desktop-database gio; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
done
if ! cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log" >&2
  echo "cmake --install into $prefix failed" >&2
  exit 1
fi

app=example.zemlitta.Zemlitta
data=$prefix/share/zemlitta
for f in games/zemplay32 share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
         share/mime/packages/zemlitta.xml share/zemlitta/help/index.html share/zemlitta/tiles.png \
         share/zemlitta/resource/autodemo/title.bmp share/zemlitta/resource/autodemo/first.bmp share/zemlitta/resource/zemlitta.png; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
ls "$data"/パズル/*/*.ps3 >/dev/null 2>&1 || fail "no bundled puzzle set installed"

# Icons in every size, each as large as its folder says (PNG width at bytes 16-19).
png_width() { od -An -tu1 -j16 -N4 "$1" | awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4}'; }
for n in 16 22 24 32 48 64 96 128 256; do
  for icon in apps/zemlitta mimetypes/application-x-zemlitta-puzzle \
              mimetypes/application-x-zemlitta-puzzle-set mimetypes/application-x-zemlitta-drawing; do
    f=$prefix/share/icons/hicolor/${n}x${n}/$icon.png
    if [ ! -f "$f" ]; then fail "icon ${n}x${n}/$icon.png is not installed"
    elif [ "$(png_width "$f")" != "$n" ]; then fail "icon $f is $(png_width "$f") pixels wide"; fi
  done
done

# The engine library is the installed one.
engine=$(ldd "$prefix/games/zemplay32" | awk '/libzemcore32/ {print $3}')
case $engine in
  "$prefix"/*) ;;
  *) fail "zemplay32 loads its engine from '${engine:-nowhere}', not from the prefix" ;;
esac

# File kinds: by name (upper case too) and, for a puzzle without its extension, by content.
update-mime-database "$prefix/share/mime" >/dev/null || fail "update-mime-database"
update-desktop-database "$prefix/share/applications" || fail "update-desktop-database"
export XDG_DATA_DIRS=$prefix/share:/usr/share XDG_DATA_HOME=$tmp/data XDG_CONFIG_HOME=$tmp/config
export XDG_RUNTIME_DIR=$tmp HOME=$tmp/home PATH=$prefix/games:$prefix/bin:$PATH
mkdir -p "$tmp/files" "$HOME"
set_file=$(ls "$data"/パズル/*/*.ps3 | head -n 1)
puzzle=$(ls "$(dirname "$set_file")"/*.pz3 | head -n 1)
cp "$set_file" "$tmp/files/a set.ps3"
cp "$puzzle" "$tmp/files/a puzzle.pz3"
cp "$puzzle" "$tmp/files/LOUD.PZ3"
cp "$puzzle" "$tmp/files/no-extension"
head -c 64 /dev/zero >"$tmp/files/a drawing.mo3"
content_type() { gio info -a standard::content-type "$1" 2>/dev/null | awk '/standard::content-type/ {print $2}'; }
for pair in "a puzzle.pz3=application/x-zemlitta-puzzle" "LOUD.PZ3=application/x-zemlitta-puzzle" \
            "no-extension=application/x-zemlitta-puzzle" "a set.ps3=application/x-zemlitta-puzzle-set" \
            "a drawing.mo3=application/x-zemlitta-drawing"; do
  file=${pair%%=*} want=${pair#*=}
  got=$(content_type "$tmp/files/$file")
  [ "$got" = "$want" ] || fail "$file is seen as '$got', not $want"
done
# The desktop's choice for a double click: the game, found on PATH from its launcher.
for type in application/x-zemlitta-puzzle application/x-zemlitta-puzzle-set; do
  choice=$(gio mime "$type" 2>/dev/null)
  grep -q "Default application.*: $app.desktop" <<<"$choice" || fail "a double click on $type does not start $app.desktop"
done

# Start the game as the launcher says, with a puzzle file, from a folder elsewhere. A set that
# exists only in the installed data shows that the game reads its data from the prefix.
marker=$data/パズル/zz-installed-only
cp -r "$(dirname "$set_file")" "$marker"
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$app.desktop")
program=${exec_line%% *}
[ "${exec_line#* }" = "%f" ] || fail "Exec line '$exec_line' does not take one file"
cd "$tmp/files"
QT_QPA_PLATFORM=offscreen ZEMLITTA_AUTOQUIT_MS=3000 \
  timeout 60 "$program" "$tmp/files/a puzzle.pz3" >"$tmp/run.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || { cat "$tmp/run.log" >&2; fail "the installed game ended with status $rc"; }
[ -d "$XDG_DATA_HOME/Zemlitta/パズル/zz-installed-only" ] \
  || fail "the installed game did not take its puzzle sets from $data"

echo "installed into $prefix: $failed failures"
[ "$failed" -eq 0 ]

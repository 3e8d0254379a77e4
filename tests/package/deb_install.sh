#!/usr/bin/env bash
# deb_install.sh BUILD_DIR: builds the Debian package with cpack, checks it with lintian, installs
# it with dpkg into a fresh root made of the packages it depends on (their installed files,
# linked from this machine, and their dpkg records), then runs the installed game and thumbnailer
# inside that root. A dependency the package forgot to declare is missing there.
# Needs root (dpkg --root, chroot, a mount namespace); status 77 (skipped) otherwise.
set -uo pipefail
build=$1
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: installing into a root and chroot need root" >&2
  exit 77
fi
for tool in cpack dpkg-deb dpkg-shlibdeps lintian python3 chroot unshare; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() { echo "failed: $*" >&2; failed=$((failed + 1)); }

# 1. The package.
# Compressed with gzip here, which takes a fraction of the time of the release package's xz.
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip \
     >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log" >&2
  echo "cpack failed" >&2
  exit 1
fi
deb=$(ls "$tmp"/out/*.deb 2>/dev/null | head -n 1)
[ -f "$deb" ] || { cat "$tmp/cpack.log" >&2; echo "cpack wrote no .deb" >&2; exit 1; }
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KB"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for need in libqt6widgets6 libqt6multimedia6 libqt6printsupport6 libqt6network6 qt6-qpa-plugins fonts-ipafont-gothic libc6; do
  grep -Eq "(^|[ ,|])$need( |,|$)" <<<"$depends" || fail "Depends does not name $need"
done
dpkg-deb -c "$deb" >"$tmp/contents"
for f in usr/games/zemplay32 usr/bin/zemsolve usr/bin/zemthumbnail usr/share/applications/example.zemlitta.Zemlitta.desktop \
         usr/share/metainfo/example.zemlitta.Zemlitta.metainfo.xml usr/share/mime/packages/zemlitta.xml \
         usr/share/thumbnailers/zemlitta.thumbnailer usr/share/icons/hicolor/256x256/apps/zemlitta.png \
         usr/share/icons/hicolor/48x48/mimetypes/application-x-zemlitta-puzzle.png \
         usr/share/doc/zemlitta/copyright usr/share/doc/zemlitta/changelog.gz; do
  grep -q " \./$f$" "$tmp/contents" || fail "$f is not in the package"
done

# 2. lintian: no errors (warnings and notes are printed).
lintian --tag-display-limit 0 "$deb" >"$tmp/lintian.log" 2>&1
lintian_status=$?
cat "$tmp/lintian.log"
if [ "$lintian_status" -ne 0 ] || grep -q '^E: ' "$tmp/lintian.log"; then
  fail "lintian reports errors"
fi

# 3. A root holding only the package's dependencies, closed over theirs.
root=$tmp/root
python3 - "$deb" "$root" <<'PY' || exit 1
import os, re, shutil, subprocess, sys
deb, root = sys.argv[1], sys.argv[2]

def stanzas(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        return [s for s in f.read().split('\n\n') if s.strip()]

def fields(stanza):
    out, key = {}, None
    for line in stanza.split('\n'):
        if line[:1] in (' ', '\t') and key:
            out[key] += '\n' + line
        elif ':' in line:
            key, value = line.split(':', 1)
            out[key] = value.strip()
    return out

installed, provides, records = {}, {}, {}
for stanza in stanzas('/var/lib/dpkg/status'):
    f = fields(stanza)
    if f.get('Status', '').endswith(' installed'):
        name = f['Package']
        installed[name] = f
        records[name] = stanza.strip()
        for p in f.get('Provides', '').split(','):
            p = p.strip().split(' ')[0]
            if p:
                provides.setdefault(p, []).append(name)

def relations(text):
    for group in filter(None, (g.strip() for g in text.split(','))):
        yield [re.split(r'[\s(:]', alt.strip(), maxsplit=1)[0] for alt in group.split('|')]

def resolve(alternatives):
    for name in alternatives:
        if name in installed:
            return name
        if name in provides:
            return provides[name][0]
    return None

control = subprocess.run(['dpkg-deb', '-f', deb, 'Depends', 'Pre-Depends'], capture_output=True, text=True).stdout
wanted, missing = [], []
for line in control.splitlines():
    _, _, value = line.partition(':')
    for alts in relations(value):
        name = resolve(alts)
        (wanted.append(name) if name else missing.append(' | '.join(alts)))
if missing:
    sys.exit('dependencies not installed on this machine: ' + ', '.join(missing))
closure, queue = set(), list(wanted)
while queue:
    name = queue.pop()
    if name in closure:
        continue
    closure.add(name)
    f = installed[name]
    for key in ('Depends', 'Pre-Depends'):
        for alts in relations(f.get(key, '')):
            dep = resolve(alts)
            if dep:
                queue.append(dep)

# Merged-/usr links first, so that files listed under /lib land in /usr/lib as on this machine.
os.makedirs(root)
for top in ('bin', 'sbin', 'lib', 'lib32', 'lib64', 'libx32'):
    if os.path.islink('/' + top):
        target = os.readlink('/' + top)
        os.makedirs(os.path.join(root, target.lstrip('/')), exist_ok=True)
        os.symlink(target, os.path.join(root, top))
files = 0
for name in sorted(closure):
    arch = installed[name].get('Architecture', '')
    listing = None
    for candidate in (f'/var/lib/dpkg/info/{name}:{arch}.list', f'/var/lib/dpkg/info/{name}.list'):
        if os.path.exists(candidate):
            listing = candidate
            break
    if not listing:
        continue
    for path in open(listing, encoding='utf-8', errors='surrogateescape').read().splitlines():
        if not path.startswith('/') or path == '/.':
            continue
        target = root + path
        if os.path.islink(path):
            os.makedirs(os.path.dirname(target), exist_ok=True)
            if not os.path.lexists(target):
                os.symlink(os.readlink(path), target)
        elif os.path.isdir(path):
            os.makedirs(target, exist_ok=True)
        elif os.path.isfile(path):
            os.makedirs(os.path.dirname(target), exist_ok=True)
            if os.path.lexists(target):
                continue
            # Files of /etc are copied, the rest linked: nothing run in the root writes to them.
            if path.startswith('/etc/'):
                shutil.copy2(path, target)
            else:
                try:
                    os.link(path, target)
                except OSError:
                    shutil.copy2(path, target)
            files += 1
admin = os.path.join(root, 'var/lib/dpkg')
for sub in ('info', 'updates', 'triggers'):
    os.makedirs(os.path.join(admin, sub), exist_ok=True)
with open(os.path.join(admin, 'status'), 'w', encoding='utf-8') as status:
    for name in sorted(closure):
        status.write(records[name] + '\n\n')
open(os.path.join(admin, 'available'), 'w').close()
for d in ('tmp', 'dev', 'proc', 'run'):
    os.makedirs(os.path.join(root, d), exist_ok=True)
os.chmod(os.path.join(root, 'tmp'), 0o1777)
print(f'root: {len(closure)} packages, {files} files')
PY

# 4. dpkg installs it there, checking the declared dependencies against that root's records.
if ! dpkg --root="$root" --force-script-chrootless -i "$deb" >"$tmp/dpkg.log" 2>&1; then
  cat "$tmp/dpkg.log" >&2
  fail "dpkg could not install the package into the root"
fi
dpkg --root="$root" -s zemlitta 2>/dev/null | grep -q '^Status: install ok installed' || fail "dpkg does not list zemlitta as installed"
ls "$root"/usr/lib/*/qt6/plugins/platforms/libqxcb.so >/dev/null 2>&1 || ls "$root"/usr/lib/qt6/plugins/platforms/libqxcb.so >/dev/null 2>&1 \
  || fail "the X11 window-system plugin is not among the dependencies"
ls "$root"/usr/share/fonts/opentype/ipafont-gothic/*.ttf >/dev/null 2>&1 \
  || fail "the Japanese fonts are not among the dependencies"

# 5. The installed game starts in that root, as the launcher says, and ends by itself.
if [ "$failed" -eq 0 ]; then
  mkdir -p "$root/tmp/home" "$root/tmp/run"
  chmod 700 "$root/tmp/run"
  # The programs find their engine and data relative to themselves ($ORIGIN, /proc/self/exe): the
  # root gets a /proc of its own, mounted in a namespace that ends with the program.
  chroot=$(command -v chroot) unshare=$(command -v unshare)
  run_in_root() {
    env -i PATH=/usr/games:/usr/bin:/bin HOME=/tmp/home XDG_RUNTIME_DIR=/tmp/run QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 \
      ZEMLITTA_AUTOQUIT_MS=3000 timeout 120 "$unshare" --mount --pid --fork --mount-proc="$root/proc" \
      "$chroot" "$root" "$@"
  }
  exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/example.zemlitta.Zemlitta.desktop")
  program=${exec_line%% *}
  puzzle=$(cd "$root" && ls usr/share/zemlitta/パズル/*/*001.pz3 | head -n 1)
  run_in_root "$program" "/$puzzle" >"$tmp/game.log" 2>&1
  rc=$?
  [ "$rc" -eq 0 ] || { cat "$tmp/game.log" >&2; fail "the installed game ended with status $rc"; }
  ls -d "$root"/tmp/home/.local/share/Zemlitta/パズル/* >/dev/null 2>&1 \
    || fail "the installed game did not copy its puzzle sets from /usr/share/zemlitta"
  # The thumbnailer as a file manager calls it.
  thumb_exec=$(sed -n 's/^Exec=//p' "$root/usr/share/thumbnailers/zemlitta.thumbnailer")
  thumb_cmd=${thumb_exec//%s/128}
  thumb_cmd=${thumb_cmd//%i//$puzzle}
  thumb_cmd=${thumb_cmd//%o//tmp/thumb.png}
  # shellcheck disable=SC2086
  run_in_root $thumb_cmd >"$tmp/thumb.log" 2>&1 || { cat "$tmp/thumb.log" >&2; fail "the installed thumbnailer failed"; }
  [ -s "$root/tmp/thumb.png" ] || fail "the installed thumbnailer wrote no picture"
  run_in_root /usr/bin/zemsolve "/$puzzle" >"$tmp/zemsolve.log" 2>&1 || { cat "$tmp/zemsolve.log" >&2; fail "the installed zemsolve failed"; }
fi

echo "package: $failed failures"
[ "$failed" -eq 0 ]

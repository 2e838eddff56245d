#!/usr/bin/env bash
# Installs a build into a scratch folder and plays the installed game from elsewhere: it must
# find its own assets, icons, menu entry and manual page. With --deb it also makes the .deb,
# checks what it holds and, as root, installs it, plays it and removes it again.
#
#     tools/install-test.sh [BUILD_DIR] [--deb]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
deb=0
for arg in "$@"; do
    case "$arg" in
    --deb) deb=1 ;;
    *) build="$(cd "$arg" && pwd)" ;;
    esac
done
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "install-test: $*" >&2; exit 1; }

echo "== cmake --install into $scratch/usr"
cmake --install "$build" --prefix "$scratch/usr" >/dev/null
for file in games/topout share/games/topout/assets/metadataFile.json share/applications/topout.desktop \
    share/icons/hicolor/48x48/apps/topout.png share/icons/hicolor/128x128/apps/topout.png \
    share/icons/hicolor/256x256/apps/topout.png share/icons/hicolor/scalable/apps/topout.svg \
    share/man/man6/topout.6.gz share/metainfo/io.github.topout.Topout.metainfo.xml; do
    [ -e "$scratch/usr/$file" ] || fail "missing $file"
done
# The installed binary plays its installed assets, from any folder.
(cd / && "$scratch/usr/games/topout" --version) | grep -qx "assets $scratch/usr/share/games/topout/assets" ||
    fail "the installed game does not find its installed assets"
(cd / && "$scratch/usr/games/topout" --headless --frames 120 --data-dir "$scratch/data" --log "$scratch/log.txt")
grep -q "scene to load" "$scratch/log.txt" || fail "the installed game did not start"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$scratch/usr/share/applications/topout.desktop"; fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic "$scratch/usr/share/metainfo/io.github.topout.Topout.metainfo.xml" || true
fi
man -l "$scratch/usr/share/man/man6/topout.6.gz" >/dev/null 2>&1 || zcat "$scratch/usr/share/man/man6/topout.6.gz" | grep -q "^.SH OPTIONS" ||
    fail "the manual page does not read"
echo "installed tree: fine"

[ "$deb" = 1 ] || exit 0
echo "== cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$scratch/deb" >/dev/null)
package="$(ls "$scratch"/deb/topout_*.deb)"
info="$(dpkg-deb -I "$package")"
contents="$(dpkg-deb -c "$package")"
grep -q "Depends:.*libsdl2" <<<"$info" || fail "the .deb does not name SDL among its dependencies"
grep -q "fonts-dejavu-core" <<<"$info" || fail "the .deb does not name its font"
grep -q "./usr/games/topout$" <<<"$contents" || fail "the .deb has no /usr/games/topout"
grep "Depends:" <<<"$info"
echo "$(basename "$package"): $(du -k "$package" | cut -f1) KiB"
if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
    echo "== installing the .deb"
    if dpkg -s topout >/dev/null 2>&1; then fail "a topout package is installed already; not touching it"; fi
    apt-get install -y -qq "$package" >/dev/null
    (cd / && /usr/games/topout --headless --frames 120 --data-dir "$scratch/data-deb" --log "$scratch/log-deb.txt")
    status=$?
    apt-get remove -y -qq topout >/dev/null
    [ "$status" = 0 ] && grep -q "scene to load" "$scratch/log-deb.txt" || fail "the packaged game did not start"
    echo "the .deb installs, plays and goes again"
fi

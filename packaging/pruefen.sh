#!/usr/bin/env bash
# Checks what `cmake --install` puts in place. Usage: pruefen.sh CHECK BUILD_DIR
#   installation     the executable, desktop entry, metainfo and icons land in
#                    their standard places
#   desktop-eintrag  desktop-file-validate accepts the installed desktop entry
#   metainfo         appstreamcli accepts the installed metainfo (offline)
# Exits 77 (skipped) when the tool a check needs is missing.
set -euo pipefail
check=$1
build_dir=$2
id=de.chromela.Chromela

needs() {
    command -v "$1" >/dev/null || { echo "pruefen: $1 is not installed, skipped"; exit 77; }
}
case "$check" in
installation) ;;
desktop-eintrag) needs desktop-file-validate ;;
metainfo) needs appstreamcli ;;
*) echo "pruefen: unknown check '$check'" >&2; exit 2 ;;
esac

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

case "$check" in
installation)
    status=0
    for file in bin/chromela \
                share/applications/$id.desktop \
                share/metainfo/$id.metainfo.xml \
                share/icons/hicolor/48x48/apps/$id.png \
                share/icons/hicolor/scalable/apps/$id.svg; do
        [[ -s "$prefix/$file" ]] || { echo "pruefen: $file was not installed" >&2; status=1; }
    done
    [[ -x "$prefix/bin/chromela" ]] || { echo "pruefen: bin/chromela is not executable" >&2; status=1; }
    exit $status
    ;;
desktop-eintrag)
    desktop-file-validate "$prefix/share/applications/$id.desktop"
    ;;
metainfo)
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
    ;;
esac

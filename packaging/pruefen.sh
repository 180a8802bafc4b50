#!/usr/bin/env bash
# Checks what `cmake --install` and cpack put in place.
# Usage: pruefen.sh CHECK BUILD_DIR
#   installation     the executable, desktop entry, metainfo, icons, manual
#                    page, copyright and changelog land in their standard places
#   desktop-eintrag  desktop-file-validate accepts the installed desktop entry
#   metainfo         appstreamcli accepts the installed metainfo (offline)
#   lintian          cpack's .deb recommends qt6-wayland, its changelog is for
#                    its version, and lintian reports no error and no warning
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
lintian) needs lintian; needs dpkg-deb ;;
*) echo "pruefen: unknown check '$check'" >&2; exit 2 ;;
esac

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
if [[ "$check" == lintian ]]; then
    # A folder of its own keeps the build tree's package and cpack's staging
    # area untouched.
    cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$prefix" >"$prefix/cpack.log" 2>&1 \
        || { cat "$prefix/cpack.log" >&2; exit 1; }
else
    cmake --install "$build_dir" --prefix "$prefix" >/dev/null
fi

case "$check" in
installation)
    status=0
    for file in bin/chromela \
                share/applications/$id.desktop \
                share/metainfo/$id.metainfo.xml \
                share/icons/hicolor/48x48/apps/$id.png \
                share/icons/hicolor/scalable/apps/$id.svg \
                share/man/man1/chromela.1.gz \
                share/doc/chromela/copyright \
                share/doc/chromela/changelog.gz; do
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
lintian)
    debs=("$prefix"/chromela_*.deb)
    [[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || { echo "pruefen: cpack made no single .deb" >&2; exit 1; }
    deb=${debs[0]}
    status=0
    # A Wayland desktop runs Chromela natively only with Qt's Wayland plugin.
    recommends=$(dpkg-deb -f "$deb" Recommends)
    grep -qE '(^|, *)qt6-wayland($| |,)' <<<"$recommends" \
        || { echo "pruefen: Recommends lacks qt6-wayland: '$recommends'" >&2; status=1; }
    # Lintian does not compare the changelog's newest entry with the package.
    version=$(dpkg-deb -f "$deb" Version)
    dpkg-deb -x "$deb" "$prefix/inhalt"
    eintrag=$(gzip -dc "$prefix/inhalt/usr/share/doc/chromela/changelog.gz" | head -n 1 || true)
    [[ "$eintrag" == "chromela ($version) "* ]] \
        || { echo "pruefen: changelog starts '$eintrag', package is $version" >&2; status=1; }
    lintian_status=0
    lintian --display-info "$deb" >"$prefix/lintian.log" 2>&1 || lintian_status=$?
    grep -v '^running with root privileges' "$prefix/lintian.log" || true
    if [[ $lintian_status -ne 0 ]] || grep -qE '^[EW]: ' "$prefix/lintian.log"; then
        echo "pruefen: lintian reports errors or warnings (exit $lintian_status)" >&2
        status=1
    fi
    exit $status
    ;;
esac

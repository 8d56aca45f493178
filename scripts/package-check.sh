#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks what it installs as a desktop
# and a user would meet it: the desktop entry, the AppStream metainfo, the icon, the manual page, the
# bash completion and the installed program's command line. Exits non-zero when anything fails.
#   scripts/package-check.sh [BUILD_FOLDER]     (a release build, by default build/package)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build=$(realpath -m "${1:-$root/build/package}")
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF >/dev/null
cmake --build "$build"
rm -f "$build"/quorvel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(echo "$build"/quorvel_*.deb)
echo "package: $deb"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb --extract "$deb" "$scratch"
id=org.quorvel.quorvel
share=$scratch/usr/share
quorvel=$scratch/usr/bin/quorvel

failures=0
# check NAME COMMAND...: runs the command; a failure is counted and the run goes on.
check() {
    local name=$1
    shift
    if "$@"; then
        echo "ok    $name"
    else
        echo "FAIL  $name" >&2
        failures=$((failures + 1))
    fi
}
# Succeeds when the command succeeds and prints nothing.
silent() {
    local output
    if ! output=$("$@" 2>&1) || [[ -n "$output" ]]; then
        echo "$output" >&2
        return 1
    fi
}
# Succeeds when the first argument contains the second.
contains() {
    [[ "$1" == *"$2"* ]] || { echo "missing \"$2\" in: ${1:0:200}..." >&2; return 1; }
}

version=$(dpkg-deb --field "$deb" Version)
check "package depends on the Qt libraries" contains "$(dpkg-deb --field "$deb" Depends)" libqt6widgets6
check "desktop entry is valid" silent desktop-file-validate "$share/applications/$id.desktop"
check "desktop entry starts the installed program on files" \
    contains "$(grep '^Exec=' "$share/applications/$id.desktop")" "Exec=quorvel %F"
check "metainfo is valid" appstreamcli validate --no-net --strict "$share/metainfo/$id.metainfo.xml"
check "metainfo fits the installed tree" appstreamcli validate-tree --no-net --strict "$scratch"
check "metainfo names this version" contains "$(cat "$share/metainfo/$id.metainfo.xml")" "version=\"$version\""
check "scalable icon" test -s "$share/icons/hicolor/scalable/apps/$id.svg"
for size in 48 128 256; do
    check "${size}px icon" contains "$(file "$share/icons/hicolor/${size}x${size}/apps/$id.png")" \
        "PNG image data, $size x $size"
done
check "installed program: replace --help" \
    contains "$("$quorvel" replace --help)" "Usage: quorvel replace [options]"
check "installed program: --version" contains "$("$quorvel" --version)" "quorvel $version"
check "installed program without a display points at replace" contains \
    "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$quorvel" 2>&1; echo "exit $?")" \
    "see 'quorvel replace --help'."$'\n'"exit 2"
page=$share/man/man1/quorvel.1.gz
# Formats the page as a terminal would show it; warnings go to standard error.
show_page() { MANWIDTH=80 man --warnings -E UTF-8 -l "$page"; }
check "manual page formats without warnings" silent eval 'show_page >/dev/null'
shown=$(show_page 2>/dev/null | tr -s ' \n' ' ')
check "manual page covers the window" contains "$shown" "THE WINDOW Folders to check"
check "manual page covers replace" contains "$shown" "REPLACE OPTIONS --folder folder"
check "manual page covers replace --diff" contains "$shown" "--diff Write nothing"
check "bash completion completes replace options" contains "$(bash -c '
    source "$1"
    COMP_WORDS=(quorvel replace --d) COMP_CWORD=2
    _quorvel
    echo "${COMPREPLY[*]}"' bash "$share/bash-completion/completions/quorvel")" "--dry-run --diff"

if ((failures)); then
    echo "$failures package checks failed" >&2
    exit 1
fi
echo "all package checks passed"

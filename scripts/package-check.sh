#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks what it installs as a desktop
# and a user would meet it: the desktop entry, the AppStream metainfo, the icon, the manual page, the
# bash completion, the installed program's command line and its window on Wayland and X11; and as a
# distribution would take it: lintian finds nothing to warn about, and a second build is the same.
# Exits non-zero when anything fails.
#   scripts/package-check.sh [BUILD_FOLDER]     (a release build, by default build/package)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build=$(realpath -m "${1:-$root/build/package}")
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF >/dev/null
cmake --build "$build"
# Makes the package anew; prints its path.
make_package() {
    rm -f "$build"/quorvel_*.deb
    (cd "$build" && cpack -G DEB >/dev/null)
    echo "$build"/quorvel_*.deb
}
deb=$(make_package)
echo "package: $deb"

scratch=$(mktemp -d)
pids=()
# Ends what the checks started, by process id, and removes the scratch files.
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap finish EXIT
cp "$deb" "$scratch/first.deb"
dpkg-deb --extract "$deb" "$scratch"
id=org.quorvel.quorvel
share=$scratch/usr/share
quorvel=$scratch/usr/bin/quorvel

failures=0
# The checks read the program's words in English, whatever the caller's language (the German check
# asks for its own).
export LANGUAGE=en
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

# The package's version less the packaging's revision: the version the program and metainfo name.
version=$(dpkg-deb --field "$deb" Version)
version=${version%-*}
check "package depends on the Qt libraries" contains "$(dpkg-deb --field "$deb" Depends)" libqt6widgets6
check "package brings Qt's Wayland plugin along" contains "$(dpkg-deb --field "$deb" Recommends)" qt6-wayland
check "package brings Qt's translations along" contains "$(dpkg-deb --field "$deb" Recommends)" \
    qt6-translations-l10n
# lintian's errors and warnings fail the check; its notes (I:) are shown.
lintian_says() {
    local output status=0
    output=$(lintian --display-info --fail-on error,warning "$deb" 2>&1) || status=$?
    output=$(grep -v '^running with root privileges' <<<"$output" || true)
    if ((status)); then
        echo "$output" >&2
        return 1
    fi
    [[ -z "$output" ]] || echo "$output"
}
check "lintian finds no error or warning" lintian_says
check "copyright file is machine-readable" contains "$(head -1 "$share/doc/quorvel/copyright")" \
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
check "metainfo names the licences" contains "$(cat "$share/metainfo/$id.metainfo.xml")" \
    "<project_license>MIT</project_license>"
# Every file time in the package is the date of the changelog's newest entry, whenever it is built;
# so a second build, some seconds later, is the same bytes.
times_are_the_changelogs() {
    local date others
    date=$(TZ=UTC date -d "@$(dpkg-parsechangelog --file "$root/data/debian/changelog" \
        --show-field Timestamp)" '+%F %T')
    others=$(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar --list --verbose --full-time |
        grep -v " $date \./") || true
    [[ -z "$others" ]] || { echo "not dated $date: $others" >&2; return 1; }
}
check "package times are the changelog's" times_are_the_changelogs
check "a second package build is the same" cmp "$scratch/first.deb" "$(make_package)"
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
check "installed program speaks German" \
    contains "$(LANGUAGE=de "$quorvel" replace --help)" "Aufruf: quorvel replace [Optionen]"
check "installed program: --version" contains "$("$quorvel" --version)" "quorvel $version"
check "installed program without a display points at replace" contains \
    "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$quorvel" 2>&1; echo "exit $?")" \
    "see 'quorvel replace --help'."$'\n'"exit 2"

# The window as a desktop session starts it, Qt choosing its platform, on a Wayland compositor without
# a screen (weston's headless backend) and on a virtual X server.
runtime=$scratch/runtime
mkdir -m 700 "$runtime"
session=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$runtime")
# Waits up to 20 s until the command succeeds.
await() {
    for _ in $(seq 200); do
        "$@" 2>/dev/null && return 0
        sleep 0.1
    done
    echo "not so after 20 s: $*" >&2
    return 1
}
# Starts the installed program in the background with the given environment, its output in the file.
start_window() {
    local log=$1
    shift
    "${session[@]}" "$@" "$quorvel" >"$log" 2>&1 &
    pids+=($!)
}
"${session[@]}" weston --backend=headless-backend.so --socket=quorvel-check --idle-time=0 --no-config \
    >"$scratch/weston.log" 2>&1 &
pids+=($!)
Xvfb -displayfd 3 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
pids+=($!)
# The window is a Wayland window: its surface has the desktop entry's name and was drawn.
wayland_window() {
    await test -S "$runtime/quorvel-check" &&
        start_window "$scratch/wayland.log" WAYLAND_DISPLAY=quorvel-check WAYLAND_DEBUG=client &&
        await grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$id\")" "$scratch/wayland.log" &&
        await grep -q "wl_surface@[0-9]*\.attach(wl_buffer" "$scratch/wayland.log"
}
check "window opens on Wayland" wayland_window
# Without Qt's Wayland plugin (hidden from the installed program by a qt.conf beside it)...
qt_plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS)
cp -rs "$qt_plugins" "$scratch/plugins"
rm -f "$scratch/plugins/platforms/"libqwayland*
printf '[Paths]\nPlugins=%s\n' "$scratch/plugins" >"$scratch/usr/libexec/quorvel/qt.conf"
# ...a Wayland session says what is missing and how to install it...
missing=$("${session[@]}" WAYLAND_DISPLAY=quorvel-check "$quorvel" 2>&1; echo "exit $?")
check "Wayland without the plugin names the package" contains "$missing" "Qt's Wayland platform plugin is \
not installed, and no X11 display could be reached instead."$'\n'"Install the plugin with 'sudo apt install qt6-wayland'."
check "Wayland without the plugin or an X display exits 2" contains "$missing" $'\nexit 2'
# ...and one with an X display opens the window there.
window_on_x_server() { xwininfo -display "$1" -root -tree | grep -q '"Quorvel - Text Replacement Tool"'; }
x11_window() {
    local display
    await test -s "$scratch/display" && display=:$(cat "$scratch/display") &&
        start_window "$scratch/x11.log" WAYLAND_DISPLAY=quorvel-check DISPLAY="$display" &&
        await window_on_x_server "$display" &&
        contains "$(cat "$scratch/x11.log")" "so the window opens through X11"
}
check "Wayland without the plugin falls back to X11" x11_window
rm "$scratch/usr/libexec/quorvel/qt.conf"

page=$share/man/man1/quorvel.1.gz
# Formats the page as a terminal would show it (in a locale every system has); warnings go to
# standard error.
show_page() { LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page"; }
check "manual page formats without warnings" silent eval 'show_page >/dev/null'
shown=$(show_page 2>/dev/null | tr -s ' \n' ' ')
check "manual page covers the window" contains "$shown" "THE WINDOW Folders to check"
check "manual page covers replace" contains "$shown" "REPLACE OPTIONS --folder folder"
check "manual page covers replace --diff" contains "$shown" "--diff Write nothing"
# Each option of replace --help is in the page's synopsis.
synopsis_has_every_option() {
    local synopsis=${shown#*SYNOPSIS} option missing=()
    synopsis=${synopsis%%DESCRIPTION*}
    for option in $("$quorvel" replace --help | grep -o -- '--[a-z-]*' | sort -u); do
        [[ "$synopsis" == *"$option"* ]] || missing+=("$option")
    done
    ((${#missing[@]} == 0)) || { echo "not in the synopsis: ${missing[*]}" >&2; return 1; }
}
check "manual page synopsis names every option of replace --help" synopsis_has_every_option
# Completes the last of the words as bash would; prints the candidates.
complete_words() {
    bash -c 'source "$1"
        shift
        COMP_WORDS=("$@") COMP_CWORD=$(($# - 1))
        _quorvel
        echo "${COMPREPLY[*]}"' bash "$share/bash-completion/completions/quorvel" "$@"
}
check "bash completion completes replace options" contains "$(complete_words quorvel replace --d)" "--dry-run --diff"
check "bash completion offers every option of replace --help" \
    diff <("$quorvel" replace --help | grep -o -- '--[a-z-]*' | sort -u) \
    <(complete_words quorvel replace -- | tr ' ' '\n' | sort -u)
check "bash completion offers nothing for --wait's seconds" test -z "$(complete_words quorvel replace --wait '')"
check "bash completion offers every option of search --help" \
    diff <("$quorvel" search --help | grep -o -- '--[a-z0-9-]*' | sort -u) \
    <(complete_words quorvel search -- | tr ' ' '\n' | sort -u)
check "bash completion offers every option of apply --help" \
    diff <("$quorvel" apply --help | grep -o -- '--[a-z-]*' | sort -u) \
    <(complete_words quorvel apply -- | tr ' ' '\n' | sort -u)
check "bash completion offers every option of undo --help" \
    diff <("$quorvel" undo --help | grep -o -- '--[a-z-]*' | sort -u) \
    <(complete_words quorvel undo -- | tr ' ' '\n' | sort -u)

if ((failures)); then
    echo "$failures package checks failed" >&2
    exit 1
fi
echo "all package checks passed"

#!/usr/bin/env bash
# On a virtual X server: starts the real program with a light and with a dark theme file, waits for
# its window, checks its size and background, switches the theme file while it runs and waits for
# the window to follow, closes it as a user would and expects a clean end. Then drives a Replace
# through the window, and walks it as a screen reader would. With a fourth argument, saves main-window-light.png and main-window-dark.png
# in that folder.
#   smoke.sh QUORVEL X11WINDOW WINDOW_SMOKE [PICTURE_FOLDER]
set -euo pipefail
if [[ -z "${DISPLAY_READY:-}" ]]; then
    exec env DISPLAY_READY=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
quorvel=$1 x11window=$2 window_smoke=$3 pictures=${4:-}
unset QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QUORVEL_REGISTRY=$work/theme.ini
# The runs' undo journal stays in the test's folder.
export XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config
declare -A background=([1]="#F3F3F3" [0]="#202020") name=([1]=light [0]=dark)

set_theme() { # 1 light, 0 dark
    printf '[Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize]\nAppsUseLightTheme=%s\n' "$1" \
        >"$QUORVEL_REGISTRY"
}

# The colour of the window's background beside the lists.
pixel() {
    "$x11window" pixel "$1" 12 200
}

# Waits until the background shows the colour; prints the milliseconds it took.
await_background() {
    local id=$1 colour=$2 start=${EPOCHREALTIME/./} elapsed
    while [[ "$(pixel "$id")" != "$colour" ]]; do
        elapsed=$(((${EPOCHREALTIME/./} - start) / 1000))
        if ((elapsed > 5000)); then
            echo "the background is $(pixel "$id"), not $colour, after $elapsed ms" >&2
            return 1
        fi
    done
    echo $(((${EPOCHREALTIME/./} - start) / 1000))
}

status=0
for start in 1 0; do
    set_theme "$start"
    "$quorvel" &
    pid=$!
    if ! found=$("$x11window" wait "Quorvel - Text Replacement Tool" 60); then
        kill "$pid"
        exit 1
    fi
    read -r id size <<<"$found"
    echo "${name[$start]} start: window $id, $size"
    [[ "$size" == 594x505 ]] || { echo "unexpected window size $size" >&2; status=1; }
    await_background "$id" "${background[$start]}" >/dev/null || status=1
    if [[ -n "$pictures" ]]; then
        "$x11window" shot "$id" "$pictures/main-window-${name[$start]}.png"
    fi
    other=$((1 - start))
    set_theme "$other"
    if ms=$(await_background "$id" "${background[$other]}"); then
        echo "followed the switch to ${name[$other]} in $ms ms"
    else
        status=1
    fi
    "$x11window" close "$id"
    wait "$pid" || { echo "the program ended with status $?" >&2; status=1; }
done

QT_QPA_PLATFORM=xcb "$window_smoke" || status=1
# A screen reader's view, on an accessibility bus of its own.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/accessibility.py" "$quorvel" || status=1
exit "$status"

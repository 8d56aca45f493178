#!/usr/bin/env bash
# Starts the real program on a virtual X server, waits for its window, checks its size, closes it as a
# user would and expects the program to end cleanly. With a third argument, saves a picture of the window.
#   smoke.sh QUORVEL X11WINDOW [SCREENSHOT.png]
set -euo pipefail
if [[ -z "${DISPLAY_READY:-}" ]]; then
    exec env DISPLAY_READY=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
quorvel=$1 x11window=$2 screenshot=${3:-}
unset QT_QPA_PLATFORM

"$quorvel" &
pid=$!
if ! found=$("$x11window" wait "Quorvel - Text Replacement Tool" 60); then
    kill "$pid"
    exit 1
fi
read -r id size <<<"$found"
echo "window $id, $size"
status=0
[[ "$size" == 594x421 ]] || { echo "unexpected window size $size" >&2; status=1; }
if [[ -n "$screenshot" ]]; then
    import -window "$id" "$screenshot"
fi
"$x11window" close "$id"
wait "$pid" || { echo "the program ended with status $?" >&2; status=1; }
exit "$status"

#!/usr/bin/env bash
# How long the window leaves a person waiting while it replaces, measured from outside under a
# virtual X server with a window manager: the window is started on a fresh copy of a corpus, the
# search and replacement texts are typed and Replace is clicked with xdotool, and meanwhile
# ping_probe sends the window the window manager's liveness check every 10 ms and times the answers.
# Screenshots of the whole screen are taken during the run and after it, to be looked at.
#   bench/responsiveness.sh [tree|large ...]   (default: tree large)
# tree: the 20,000 files of bench/make_corpus.py, every folder listed; large: three files of 200 MB.
# Results and screenshots go to $QUORVEL_BENCH_DIR/responsiveness (default build/bench).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${QUORVEL_BENCH_DIR:-$root/build/bench}
build=${QUORVEL_RELEASE_BUILD:-$root/build/release}
profiles=("$@")
[[ $# -gt 0 ]] || profiles=(tree large)

if [[ ${1:-} == --inside ]]; then
  # Inside the virtual X server: MODE PROFILE SECONDS FOLDER..., MODE probe or shots. A screenshot
  # holds the X server for tens of milliseconds, which the probe would count, so the two take runs
  # of their own.
  mode=$2 profile=$3 seconds=$4
  shift 4
  results="$out/responsiveness"
  openbox &
  wm=$!
  # A window mapped before the window manager runs is never managed.
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do sleep 0.1; done
  "$build/src/app/quorvel-window" "$@" &
  app=$!
  window=$(xdotool search --sync --onlyvisible --name "Quorvel")
  xdotool windowactivate --sync "$window"
  # The search and replacement boxes, then Replace, at their places in the window.
  xdotool mousemove --window "$window" 420 181 click 1 type zephyrine
  xdotool mousemove --window "$window" 420 261 click 1 type sapphire
  if [[ $mode == probe ]]; then
    "$build/bench/ping_probe" "$window" "$seconds" >"$results/$profile.txt" &
    probe=$!
    xdotool mousemove --window "$window" 419 334 click 1
    wait "$probe" || true
  else
    xdotool mousemove --window "$window" 419 334 click 1
    start=$(date +%s.%N)
    for at in 0.3 1 2 4 "$seconds"; do
      sleep "$(echo "$start + $at - $(date +%s.%N)" | bc | sed 's/^-.*/0/')"
      import -window root "$results/$profile-$at-s.png"
    done
  fi
  kill "$app" "$wm"
  wait || true
  exit 0
fi

"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BENCH=ON -DQUORVEL_TESTS=OFF >/dev/null
cmake --build "$build" --target quorvel-window ping_probe >&2
mkdir -p "$out/responsiveness"
work="$out/work"
for profile in "${profiles[@]}"; do
  corpus="$out/corpus-$profile"
  if [[ ! -d "$corpus" ]]; then
    echo "Generating the $profile corpus in $corpus" >&2
    python3 "$root/bench/make_corpus.py" "$profile" "$corpus.partial"
    mv "$corpus.partial" "$corpus"
  fi
  case $profile in tree) seconds=15 ;; *) seconds=30 ;; esac
  for mode in probe shots; do
    rm -rf "$work" && cp -a "$corpus" "$work" && sync
    mapfile -t folders < <(find "$work" -type d | sort)
    xvfb-run -a -s "-screen 0 800x600x24" "$0" --inside "$mode" "$profile" "$seconds" "${folders[@]}"
  done
  echo "$profile: $(cat "$out/responsiveness/$profile.txt")"
  echo "  files replaced: $(grep -rlI sapphire "$work" | wc -l); screenshots: $out/responsiveness/$profile-*.png"
done
rm -rf "$work"

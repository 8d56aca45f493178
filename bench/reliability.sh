#!/usr/bin/env bash
# Attacks `quorvel replace` the way a hostile environment would and counts what happens to the files:
#   bench/reliability.sh [kills] [files]     (defaults: 20 kills, 1000 files of 256 KiB)
# 1. SIGKILL at a random moment of a run, `kills` times: every file must be either its original or
#    its replaced content (none damaged); temporary files may only be left by SIGKILL. Then
#    `quorvel undo` of the journal the killed run left must give back every original byte for byte.
# 2. SIGINT and SIGTERM at a random moment, 5 times each: exit 130 / 143, nothing damaged, nothing
#    left behind.
# 3. Two runs over the same files at once (one replaces "aaa", the other "bbb"), 3 times: every file
#    must end up with both changes.
# Run on demand (not by ctest); the tree goes to $QUORVEL_BENCH_DIR (default build/bench).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${QUORVEL_BENCH_DIR:-$root/build/bench}
kills=${1:-20}
count=${2:-1000}

"$root/scripts/setup.sh" python3 coreutils
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF >/dev/null
cmake --build "$build" --target quorvel >&2
quorvel="$build/src/app/quorvel"

tree="$out/reliability"
mkdir -p "$out"
# The runs' undo journal, emptied before each run, so that undo takes back that run.
export XDG_STATE_HOME="$out/reliability-state" XDG_CONFIG_HOME="$out/reliability-config"

# Generates the tree; with "check", classifies every file of it instead and prints
#   original replaced damaged leftovers
# (leftovers: entries that are none of the generated files).
files() {
  python3 - "$tree" "$count" "$@" <<'EOF'
import hashlib, os, sys
tree, count, mode = sys.argv[1], int(sys.argv[2]), sys.argv[3]
def content(i):
    line = b"line %d of file %d: aaa bbb, nothing else to see here\r\n"
    return b"".join(line % (n, i) for n in range(256 * 1024 // 48))
names = {os.path.join(tree, "d%02d" % (i % 20), "f%04d.txt" % i): i for i in range(count)}
if mode == "make":
    for path, i in names.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(content(i))
    sys.exit(0)
expected = {"kill": lambda b: (b"\xef\xbb\xbf" + b.replace(b"aaa", b"AAA1"),),
            "both": lambda b: (b"\xef\xbb\xbf" + b.replace(b"aaa", b"AAA1").replace(b"bbb", b"BBB2"),
                               b"\xef\xbb\xbf" + b.replace(b"aaa", b"AAA1"),
                               b"\xef\xbb\xbf" + b.replace(b"bbb", b"BBB2"))}[mode]
original = replaced = damaged = partial = 0
for path, i in names.items():
    try:
        data = open(path, "rb").read()
    except FileNotFoundError:
        damaged += 1
        continue
    before = content(i)
    wanted = expected(before)
    if data == wanted[0]:
        replaced += 1
    elif data == before:
        original += 1
    elif data in wanted[1:]:
        partial += 1
    else:
        damaged += 1
leftovers = sum(1 for folder, _, entries in os.walk(tree) for e in entries
                if os.path.join(folder, e) not in names)
if mode == "kill":
    print(original, replaced, damaged, leftovers)
else:
    print(replaced, partial, original, damaged, leftovers)
EOF
}

# A fresh copy of the generated tree for every run.
rm -rf "$tree.orig" && (tree="$tree.orig" files make)
fresh() {
  rm -rf "$tree" "$XDG_STATE_HOME" && cp -a "$tree.orig" "$tree" && sync
}

run=("$quorvel" replace --recursive --folder "$tree" --case-sensitive)

# The usual limit of descriptors, which sets how many files share one flush to disk (330).
ulimit -n 1024

# How long a whole run takes, warm, so that the signals fall within runs.
for _ in 1 2; do
  fresh
  start=$(date +%s%N)
  "${run[@]}" --find aaa --with AAA1 >/dev/null 2>&1
  whole=$(( ($(date +%s%N) - start) / 1000000 ))
done
echo "A whole run over $count files takes $whole ms." >&2

printf '\n%-10s %5s %9s %9s %8s %10s %5s %5s %15s\n' signal run original replaced damaged leftovers exit undo \
  "after undo"
total_damaged=0
total_left_soft=0
total_not_undone=0
for signal in $(printf 'KILL %.0s' $(seq "$kills")) INT INT INT INT INT TERM TERM TERM TERM TERM; do
  fresh
  delay=$(( RANDOM * whole / 32768 ))
  "${run[@]}" --find aaa --with AAA1 >/dev/null 2>&1 &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
  kill -s "$signal" "$pid" 2>/dev/null || true
  set +e; wait "$pid"; status=$?; set -e
  read -r original replaced damaged leftovers < <(files kill)
  undo=- restored=-
  if [[ $signal == KILL ]]; then
    # Exit 1 only when the run was killed before it kept anything: then there is nothing to undo.
    set +e; "$quorvel" undo >/dev/null 2>&1; undo=$?; set -e
    read -r restored _ < <(files kill)
    total_not_undone=$((total_not_undone + count - restored))
    restored="$restored original"
  fi
  printf '%-10s %4sms %9s %9s %8s %10s %5s %5s %15s\n' "$signal" "$delay" "$original" "$replaced" "$damaged" \
    "$leftovers" "$status" "$undo" "$restored"
  total_damaged=$((total_damaged + damaged))
  [[ $signal == KILL ]] || total_left_soft=$((total_left_soft + leftovers))
done

printf '\n%-10s %10s %10s %9s %8s %10s\n' "two runs" both "one only" neither damaged leftovers
lost=0
for trial in 1 2 3; do
  fresh
  "${run[@]}" --find aaa --with AAA1 >/dev/null 2>&1 &
  first=$!
  "${run[@]}" --find bbb --with BBB2 >/dev/null 2>&1 &
  second=$!
  wait "$first" "$second"
  read -r both one neither damaged leftovers < <(files both)
  printf '%-10s %10s %10s %9s %8s %10s\n' "trial $trial" "$both" "$one" "$neither" "$damaged" "$leftovers"
  lost=$((lost + one + neither + damaged))
done

echo
echo "damaged after signals: $total_damaged; left behind after SIGINT/SIGTERM: $total_left_soft; changes lost by two runs at once: $lost"
echo "files not their original after undo of a killed run: $total_not_undone"
rm -rf "$tree" "$tree.orig" "$XDG_STATE_HOME"

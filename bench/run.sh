#!/usr/bin/env bash
# Times `quorvel replace` against the tools people use for the same job, side by side in one
# hyperfine run per scenario, each run on a fresh copy of a generated corpus (warm page cache).
#   bench/run.sh [tree|big|smoke ...]  profiles to run (default: tree big); smoke is a tiny tree
#                                      run once per command, to check that the script still works
# The corpus and results go to $QUORVEL_BENCH_DIR (default build/bench), never into the repository.
# QUORVEL_BASELINE=/path/to/quorvel adds that build of it beside this one in the scenarios that
# write, and `--no-sync` runs of this one, to measure what a change costs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${QUORVEL_BENCH_DIR:-$root/build/bench}
profiles=("$@")
[[ $# -gt 0 ]] || profiles=(tree big)

"$root/scripts/setup.sh" # the peers and the measuring tools among the rest

# QUORVEL_RELEASE_BUILD names a release build tree to use instead of build/release (CI's own).
build=${QUORVEL_RELEASE_BUILD:-$root/build/release}
[[ -n ${QUORVEL_RELEASE_BUILD:-} ]] ||
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_TESTS=OFF >/dev/null
cmake --build "$build" --target quorvel >&2
quorvel="$build/src/app/quorvel"

mkdir -p "$out"
work="$out/work"
globs="-g '*.txt' -g '*.text'"
every="find $work -type f \\( -name '*.txt' -o -name '*.text' \\) -print0"

for profile in "${profiles[@]}"; do
  corpus="$out/corpus-$profile"
  if [[ ! -d "$corpus" ]]; then
    echo "Generating the $profile corpus in $corpus" >&2
    python3 "$root/bench/make_corpus.py" "$profile" "$corpus.partial"
    mv "$corpus.partial" "$corpus"
  fi
  # The copy is flushed to disk, so that a run that flushes its own writes does not pay for the copy.
  fresh="rm -rf $work && cp -a $corpus $work && sync"
  case $profile in tree) runs=5 rewrites=3 ;; smoke) runs=1 rewrites=1 ;; *) runs=3 rewrites=3 ;; esac
  bench() { hyperfine --style basic --ignore-failure --prepare "$fresh" --export-markdown "$out/$profile-$1.md" "${@:2}"; }

  bench absent --runs "$runs" \
    -n "quorvel (no occurrence)" "$quorvel replace --recursive --folder $work --find absentword --with x" \
    -n "quorvel --case-sensitive (no occurrence)" \
       "$quorvel replace --recursive --folder $work --find absentword --with x --case-sensitive" \
    -n "rg -c" "rg -c absentword $globs $work"

  replace="replace --recursive --folder $work --find zephyrine --with sapphire"
  compared=()
  if [[ -n ${QUORVEL_BASELINE:-} ]]; then
    compared=(-n "baseline --case-sensitive" "$QUORVEL_BASELINE $replace --case-sensitive"
              -n "quorvel --case-sensitive --no-sync" "$quorvel $replace --case-sensitive --no-sync")
  fi

  bench case-sensitive --runs "$rewrites" \
    -n "quorvel --case-sensitive" "$quorvel $replace --case-sensitive" "${compared[@]}" \
    -n "rg -l | xargs sed -i" "rg -l0 zephyrine $globs $work | xargs -0r sed -i s/zephyrine/sapphire/g" \
    -n "sed -i (every file)" "$every | xargs -0 sed -i s/zephyrine/sapphire/g" \
    -n "sd (every file)" "$every | xargs -0 sd zephyrine sapphire"

  bench ignore-case --runs "$rewrites" \
    -n "quorvel" "$quorvel replace --recursive --folder $work --find zephyrine --with sapphire" \
    -n "rg -il | xargs sed -i" "rg -il0 zephyrine $globs $work | xargs -0r sed -i s/zephyrine/sapphire/gI"

  largest=$(find "$corpus" -type f -printf '%s\n' | sort -n | tail -1)
  for mode in --case-sensitive ""; do
    eval "$fresh"
    /usr/bin/time -f "$profile peak memory (quorvel ${mode:-ignoring case}): %M KiB; largest file $((largest / 1024)) KiB" \
      "$quorvel" replace --recursive --folder "$work" --find zephyrine --with sapphire $mode >/dev/null
  done
done
rm -rf "$work"

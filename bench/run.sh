#!/usr/bin/env bash
# Times `quorvel replace` against the tools people use for the same job, side by side in one
# hyperfine run per scenario, each run on a fresh copy of a generated corpus (warm page cache).
#   bench/run.sh [tree|big|smoke|encodings ...]  profiles to run (default: tree big); smoke is a
#       tiny tree run once per command, to check that the script still works; encodings times one
#       file of $QUORVEL_BENCH_FILE_MB MiB (default 1024) per encoding and shows its peak memory
# Each scenario ends with a table of ratios to the peer that quorvel is judged against.
# The corpus and results go to $QUORVEL_BENCH_DIR (default build/bench), never into the repository.
# QUORVEL_BASELINE=/path/to/quorvel adds that build of it beside this one in every scenario, to
# measure what a change gains or costs.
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
# Runs keep their undo journal here, emptied with every fresh copy of the corpus.
export XDG_STATE_HOME="$out/state" XDG_CONFIG_HOME="$out/config"
globs="-g '*.txt' -g '*.text'"
every="find $work -type f \\( -name '*.txt' -o -name '*.text' \\) -print0"

# One file of QUORVEL_BENCH_FILE_MB MiB per encoding, for the peak memory of a run that rewrites it.
encodings() {
  local size=${QUORVEL_BENCH_FILE_MB:-1024}
  local corpus="$out/corpus-encodings-$size"
  if [[ ! -d "$corpus" ]]; then
    echo "Generating one $size MiB file per encoding in $corpus" >&2
    python3 "$root/bench/make_corpus.py" encodings "$corpus.partial" --size-mb "$size"
    mv "$corpus.partial" "$corpus"
  fi
  for encoding in "$corpus"/*; do
    for mode in --case-sensitive ""; do
      rm -rf "$work" && cp -a "$encoding" "$work" && sync
      /usr/bin/time -f "$(basename "$encoding") ($size MiB, ${mode:-ignoring case}): %e s, peak memory %M KiB" \
        "$quorvel" replace --folder "$work" --find zephyrine --with sapphire --no-sync $mode >/dev/null
    done
  done
}

for profile in "${profiles[@]}"; do
  if [[ $profile == encodings ]]; then
    encodings
    continue
  fi
  corpus="$out/corpus-$profile"
  if [[ ! -d "$corpus" ]]; then
    echo "Generating the $profile corpus in $corpus" >&2
    python3 "$root/bench/make_corpus.py" "$profile" "$corpus.partial"
    mv "$corpus.partial" "$corpus"
  fi
  # The copy is flushed to disk, so that a run that flushes its own writes does not pay for the copy.
  fresh="rm -rf $work $XDG_STATE_HOME && cp -a $corpus $work && sync"
  case $profile in tree) runs=5 rewrites=3 ;; smoke) runs=1 rewrites=1 ;; *) runs=3 rewrites=3 ;; esac
  # bench SCENARIO REFERENCE hyperfine-arguments...: one hyperfine run, then its table of ratios.
  bench() {
    hyperfine --style basic --ignore-failure --prepare "$fresh" --export-json "$out/$profile-$1.json" "${@:3}"
    echo "$profile, $1:"
    python3 "$root/bench/summarize.py" "$out/$profile-$1.json" "$2"
  }

  # baseline NAME ARGUMENTS: hyperfine's arguments for the QUORVEL_BASELINE build, if there is one.
  baseline() { [[ -z ${QUORVEL_BASELINE:-} ]] || printf '%s\0' -n "baseline $1" "$QUORVEL_BASELINE $2"; }
  absent="replace --recursive --folder $work --find absentword --with x"
  mapfile -d '' before < <(baseline "(no occurrence)" "$absent")
  bench absent "rg -c" --runs "$runs" "${before[@]}" \
    -n "quorvel (no occurrence)" "$quorvel $absent" \
    -n "quorvel --case-sensitive (no occurrence)" \
       "$quorvel $absent --case-sensitive" \
    -n "rg -c" "rg -c absentword $globs $work"

  # The peers flush nothing: quorvel is judged with --no-sync, and shown flushing (its default) beside.
  replace="replace --recursive --folder $work --find zephyrine --with sapphire"
  mapfile -d '' before < <(baseline "--case-sensitive --no-sync" "$replace --case-sensitive --no-sync")
  bench case-sensitive "rg -l | xargs sed -i" --runs "$rewrites" "${before[@]}" \
    -n "quorvel --case-sensitive --no-sync" "$quorvel $replace --case-sensitive --no-sync" \
    -n "quorvel --case-sensitive" "$quorvel $replace --case-sensitive" \
    -n "rg -l | xargs sed -i" "rg -l0 zephyrine $globs $work | xargs -0r sed -i s/zephyrine/sapphire/g" \
    -n "sed -i (every file)" "$every | xargs -0 sed -i s/zephyrine/sapphire/g" \
    -n "sd (every file)" "$every | xargs -0 sd zephyrine sapphire"

  mapfile -d '' before < <(baseline "--no-sync" "$replace --no-sync")
  bench ignore-case "rg -il | xargs sed -i" --runs "$rewrites" "${before[@]}" \
    -n "quorvel --no-sync" "$quorvel $replace --no-sync" \
    -n "quorvel" "$quorvel $replace" \
    -n "rg -il | xargs sed -i" "rg -il0 zephyrine $globs $work | xargs -0r sed -i s/zephyrine/sapphire/gI"

  # What the undo journal costs: the same run with it (the default) and without.
  mapfile -d '' before < <(baseline "--case-sensitive" "$replace --case-sensitive")
  bench journal "quorvel --no-journal" --runs "$rewrites" "${before[@]}" \
    -n "quorvel --no-journal" "$quorvel $replace --case-sensitive --no-journal" \
    -n "quorvel (journal)" "$quorvel $replace --case-sensitive" \
    -n "quorvel --no-journal --no-sync" "$quorvel $replace --case-sensitive --no-journal --no-sync" \
    -n "quorvel --no-sync (journal)" "$quorvel $replace --case-sensitive --no-sync"

  largest=$(find "$corpus" -type f -printf '%s\n' | sort -n | tail -1)
  for mode in --case-sensitive ""; do
    eval "$fresh"
    /usr/bin/time -f "$profile peak memory (quorvel ${mode:-ignoring case}): %M KiB; largest file $((largest / 1024)) KiB" \
      "$quorvel" $replace $mode >/dev/null
  done
done
rm -rf "$work"

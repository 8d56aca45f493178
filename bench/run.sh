#!/usr/bin/env bash
# Times `quorvel replace` against the tools people use for the same job, and the window's run
# against the command line's: the commands of a scenario in alternating rounds (bench/alternate.py),
# each run on a fresh copy of a generated corpus (warm page cache).
#   bench/run.sh [tree|big|smoke|encodings ...]  profiles to run (default: tree big); smoke is a
#       tiny tree run once per command, to check that the script still works; encodings times one
#       file of $QUORVEL_BENCH_FILE_MB MiB (default 1024) per encoding and shows its peak memory
# Each scenario ends with a table of medians of $QUORVEL_BENCH_RUNS rounds (default 11; smoke 1)
# and their ratios to the command that quorvel is judged against.
# The corpus and results go to $QUORVEL_BENCH_DIR (default build/bench), never into the repository.
# QUORVEL_BASELINE=/path/to/quorvel adds that build of it beside this one in every scenario, to
# measure what a change gains or costs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${QUORVEL_BENCH_DIR:-$root/build/bench}
profiles=("$@")
[[ $# -gt 0 ]] || profiles=(tree big)

"$root/scripts/setup.sh" # the peers among the rest

# QUORVEL_RELEASE_BUILD names a release build tree to use instead of build/release (CI's own).
build=${QUORVEL_RELEASE_BUILD:-$root/build/release}
[[ -n ${QUORVEL_RELEASE_BUILD:-} ]] ||
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BENCH=ON -DQUORVEL_TESTS=OFF >/dev/null
cmake --build "$build" --target quorvel window_run_bench >&2
quorvel="$build/src/app/quorvel" window="$build/bench/window_run_bench"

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
  [[ $profile == smoke ]] && runs=${QUORVEL_BENCH_RUNS:-1} || runs=${QUORVEL_BENCH_RUNS:-11}
  # bench SCENARIO REFERENCE alternate.py-arguments...: the commands timed in alternating rounds,
  # each run on a fresh copy, then their table of medians and ratios.
  bench() {
    echo "$profile, $1 (medians of $runs):"
    python3 "$root/bench/alternate.py" --runs "$runs" --prepare "$fresh" --json "$out/$profile-$1.json" \
      --reference "$2" "${@:3}"
  }
  # baseline NAME ARGUMENTS: the QUORVEL_BASELINE build as one more command, if there is one.
  baseline() { [[ -z ${QUORVEL_BASELINE:-} ]] || printf '%s\0' --command "baseline $1" "$QUORVEL_BASELINE $2"; }

  # The peers neither flush nor journal: quorvel is judged with --no-sync --no-journal, and shown
  # with its defaults beside.
  bare="--no-sync --no-journal"
  absent="replace --recursive --folder $work --find absentword --with x"
  mapfile -d '' before < <(baseline "$bare (no occurrence)" "$absent $bare")
  bench absent "rg -c" "${before[@]}" \
    --command "quorvel $bare (no occurrence)" "$quorvel $absent $bare" \
    --command "quorvel --case-sensitive $bare (no occurrence)" "$quorvel $absent --case-sensitive $bare" \
    --command "quorvel (no occurrence)" "$quorvel $absent" \
    --command "rg -c" "rg -c absentword $globs $work"

  # Searching, which writes nothing: against the replacing run that finds nothing on the same
  # selection (the target is 1.05 at most), and beside rg printing counts and lines.
  search="search --recursive --folder $work --find zephyrine"
  bench search "quorvel $bare (no occurrence)" \
    --command "quorvel $bare (no occurrence)" "$quorvel $absent $bare" \
    --command "quorvel search --count" "$quorvel $search --count" \
    --command "quorvel search" "$quorvel $search" \
    --command "rg -c" "rg -c -i zephyrine $globs $work" \
    --command "rg -n" "rg -n --column -i zephyrine $globs $work"

  replace="replace --recursive --folder $work --find zephyrine --with sapphire"
  mapfile -d '' before < <(baseline "--case-sensitive $bare" "$replace --case-sensitive $bare")
  bench case-sensitive "rg -l | xargs sed -i" "${before[@]}" \
    --command "quorvel --case-sensitive $bare" "$quorvel $replace --case-sensitive $bare" \
    --command "quorvel --case-sensitive" "$quorvel $replace --case-sensitive" \
    --command "rg -l | xargs sed -i" "rg -l0 zephyrine $globs $work | xargs -0r sed -i s/zephyrine/sapphire/g" \
    --command "sed -i (every file)" "$every | xargs -0 sed -i s/zephyrine/sapphire/g" \
    --command "sd (every file)" "$every | xargs -0 sd zephyrine sapphire"

  mapfile -d '' before < <(baseline "$bare" "$replace $bare")
  bench ignore-case "rg -il | xargs sed -i" "${before[@]}" \
    --command "quorvel $bare" "$quorvel $replace $bare" \
    --command "quorvel" "$quorvel $replace" \
    --command "rg -il | xargs sed -i" "rg -il0 zephyrine $globs $work | xargs -0r sed -i s/zephyrine/sapphire/gI"

  # Patterns, one with a literal part and one without: finding nothing (an upper-case COLOU?R and a
  # three-digit month, which the corpus never holds) against rg -c, and replacing in the 5 % of
  # files that hold them against rg -l | xargs sed -E -i. The pipeline's tree is first compared with
  # quorvel's --keep-format one, so that the two do the same work.
  for named in "literal part:colou?r\w*:COLOU?R\w*" "no literal:\b[0-9]{4}-[0-9]{2}\b:\b[0-9]{4}-[0-9]{3}\b"; do
    IFS=: read -r name pattern absent <<<"$named"
    regex="replace --recursive --folder $work --regex --case-sensitive --with hue"
    pipeline="rg -l0 -e '$pattern' $globs $work | xargs -0r sed -E -i 's/$pattern/hue/g'"
    eval "$fresh" && eval "$pipeline" && rm -rf "$out/pipeline" && cp -a "$work" "$out/pipeline"
    eval "$fresh" && "$quorvel" $regex --find "$pattern" --keep-format $bare >/dev/null
    if diff -r -q "$out/pipeline" "$work" >/dev/null; then
      echo "$profile, pattern with $name: the pipeline writes what quorvel --keep-format writes"
    else
      echo "$profile, pattern with $name: the pipeline and quorvel --keep-format differ" >&2
    fi
    rm -rf "$out/pipeline"
    bench "regex-absent ($name)" "rg -c" \
      --command "quorvel --regex $bare (no match)" "$quorvel $regex --find '$absent' $bare" \
      --command "rg -c" "rg -c -e '$absent' $globs $work"
    bench "regex ($name)" "rg -l | xargs sed -E -i" \
      --command "quorvel --regex --keep-format $bare" "$quorvel $regex --find '$pattern' --keep-format $bare" \
      --command "quorvel --regex $bare" "$quorvel $regex --find '$pattern' $bare" \
      --command "rg -l | xargs sed -E -i" "$pipeline"
  done

  # What the undo journal costs: the same run with it (the default) and without.
  mapfile -d '' before < <(baseline "--case-sensitive" "$replace --case-sensitive")
  bench journal "quorvel --no-journal" "${before[@]}" \
    --command "quorvel --no-journal" "$quorvel $replace --case-sensitive --no-journal" \
    --command "quorvel (journal)" "$quorvel $replace --case-sensitive" \
    --command "quorvel --no-journal --no-sync" "$quorvel $replace --case-sensitive --no-journal --no-sync" \
    --command "quorvel --no-sync (journal)" "$quorvel $replace --case-sensitive --no-sync"

  # The window's run against the command line's, both flushing and journaling (the window always
  # does). Each is also timed over an empty folder, its start-up and end, which is subtracted. Not
  # on big, whose files the window reads no differently.
  if [[ $profile != big ]]; then
    empty="$out/empty"
    mkdir -p "$empty"
    bench window "quorvel" \
      --command "window" "$window $work zephyrine sapphire" \
      --command "quorvel" "$quorvel $replace" \
      --command "window (empty folder)" "$window $empty zephyrine sapphire" \
      --command "quorvel (empty folder)" "$quorvel ${replace/$work/$empty}" \
      --net "window" "window (empty folder)" --net "quorvel" "quorvel (empty folder)"
    eval "$fresh"
    report=$("$window" "$work" zephyrine sapphire)
    echo "window, once more: $report"
  fi

  largest=$(find "$corpus" -type f -printf '%s\n' | sort -n | tail -1)
  for mode in --case-sensitive ""; do
    eval "$fresh"
    /usr/bin/time -f "$profile peak memory (quorvel ${mode:-ignoring case}): %M KiB; largest file $((largest / 1024)) KiB" \
      "$quorvel" $replace $mode >/dev/null
  done
done
rm -rf "$work" "$out/empty"

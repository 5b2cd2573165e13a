#!/usr/bin/env bash
# Prints the instructions that callgrind counts, afresh, for the release
# program on the README's example and on 1e300 1e300 / 1 -1 1: the plain
# dialogue against a minimal one, and --svg, --spiega and both against the
# plain run; each ratio with the target it must meet, and whether it does.
# A target not met is written plainly, and the script still succeeds: it
# measures, it does not test. Run from anywhere; it builds the release
# preset first.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --workflow --preset release >/dev/null
punto=build/release/app/punto
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Built as the release preset builds the program, and linked with what every
# run of it must load: libstdc++, and GMP, which the curves' exact residuals
# use. GMP is kept although the minimal dialogue calls none of it, since
# --as-needed would otherwise drop it.
read -ra gmp <<<"$(pkg-config --libs gmp)"
c++ -std=c++17 -O3 -DNDEBUG bench/dialogo_minimo.cpp -o "$scratch/minimo" \
  -Wl,--push-state,--no-as-needed "${gmp[@]}" -Wl,--pop-state

# Returns the instructions of one run of the command given, with standard
# input from the file given first.
instructions() {
  local input=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" \
    <"$input" 2>&1 >/dev/null |
    sed -n 's/^==[0-9]*== Collected : //p'
}

met=0
missed=0
# Writes a line of the table: the run, its instructions, and, given a
# reference and a target, the ratio, the target and whether it holds.
line() {
  local run=$1 count=$2 reference=${3:-} target=${4:-} of=${5:-}
  if [[ -z $reference ]]; then
    printf '%-30s %12s\n' "$run" "$count"
    return
  fi
  local ratio verdict
  ratio=$(awk -v c="$count" -v r="$reference" 'BEGIN { printf "%.3f", c / r }')
  if [[ -z $target ]]; then
    printf '%-30s %12s %7s   %s\n' "$run" "$count" "$ratio" "(of $of)"
    return
  fi
  if awk -v c="$count" -v r="$reference" -v t="$target" \
    'BEGIN { exit !(c <= t * r) }'; then
    met=$((met + 1))
    verdict="met"
  else
    missed=$((missed + 1))
    verdict="NOT MET"
  fi
  printf '%-30s %12s %7s   %-32s %s\n' "$run" "$count" "$ratio" \
    "<= $target of $of" "$verdict"
}

printf '1 2\n1 -1 1\n' >"$scratch/esempio"
printf '1e300 1e300\n1 -1 1\n' >"$scratch/grande"

# setlocale's cost, in the program and not in the minimal dialogue, depends
# on the locale.
echo "locale: LANG=${LANG-} LC_ALL=${LC_ALL-} LC_MESSAGES=${LC_MESSAGES-}"
printf '%-30s %12s %7s   %s\n' "run" "instructions" "ratio" "target"
for case in esempio grande; do
  minimum=$(instructions "$scratch/$case" "$scratch/minimo")
  plain=$(instructions "$scratch/$case" "$punto")
  line "$case: minimal dialogue" "$minimum"
  line "$case: plain" "$plain" "$minimum" 1.05 "the minimal dialogue"
  svg=$(instructions "$scratch/$case" "$punto" --svg "$scratch/figura.svg")
  line "$case: --svg FILE" "$svg" "$plain" 1.3 "the plain run"
  spiega=$(instructions "$scratch/$case" "$punto" --spiega)
  line "$case: --spiega" "$spiega" "$plain" 1.5 "the plain run"
  both=$(instructions "$scratch/$case" "$punto" --spiega \
    --svg "$scratch/figura.svg")
  line "$case: --spiega --svg FILE" "$both" "$plain" "" "the plain run"
done

if ((missed == 0)); then
  echo "all $met targets met"
else
  echo "TARGETS NOT MET: $missed of $((met + missed))"
fi

#!/usr/bin/env bash
# Prints the instructions that callgrind counts, afresh, for the release
# program: the plain dialogue, --svg, --spiega and both, each against the
# plain run, on the README's example and on 1e300 1e300 / 1 -1 1; and a
# minimal program with the same libraries, against which the plain run
# is measured.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --workflow --preset release >/dev/null
punto=build/release/app/punto
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Returns the instructions of one run of the command given, with standard
# input from the file given first.
instructions() {
  local input=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" \
    <"$input" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

# The same libraries, loaded and started with the standard streams, and
# nothing done.
printf '#include <iostream>\nint main() { return 0; }\n' >"$scratch/minimo.cpp"
c++ -O2 "$scratch/minimo.cpp" -o "$scratch/minimo" \
  -Wl,--no-as-needed $(pkg-config --libs mpfr gmp) -lstdc++ -lm
: >"$scratch/vuoto"
minimum=$(instructions "$scratch/vuoto" "$scratch/minimo")

printf '1 2\n1 -1 1\n' >"$scratch/esempio"
printf '1e300 1e300\n1 -1 1\n' >"$scratch/grande"

printf '%-28s %14s %8s\n' "run" "instructions" "ratio"
for case in esempio grande; do
  plain=$(instructions "$scratch/$case" "$punto")
  printf '%-28s %14s %8.3f  (of the minimal program)\n' \
    "$case: plain" "$plain" "$(bc -l <<<"$plain / $minimum")"
  for options in "--svg $scratch/figura.svg" "--spiega" \
    "--spiega --svg $scratch/figura.svg"; do
    # Word splitting is wanted: the options are several words.
    # shellcheck disable=SC2086
    count=$(instructions "$scratch/$case" "$punto" $options)
    label="${options//$scratch\/figura.svg/FILE}"
    printf '%-28s %14s %8.3f\n' "$case: $label" "$count" \
      "$(bc -l <<<"$count / $plain")"
  done
done
printf '%-28s %14s\n' "minimal program" "$minimum"

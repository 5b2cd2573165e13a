#!/usr/bin/env bash
# Prints where a run of the release program with the options given spends
# the instructions that a plain run does not: the functions whose inclusive
# cost, as callgrind counts it, grows the most, each with its share of the
# difference. The first argument is the exercise, esempio (the README's) or
# grande (1e300 1e300 / 1 -1 1); the others are the options, as in
#
#   bash bench/profilo.sh esempio --svg /tmp/figura.svg
#   bash bench/profilo.sh grande --spiega
#
# Run from anywhere; it builds the release preset first.
set -euo pipefail
cd "$(dirname "$0")/.."

if (($# < 2)); then
  echo "uso: $0 esempio|grande OPZIONE..." >&2
  exit 2
fi
case $1 in
esempio) numbers='1 2\n1 -1 1\n' ;;
grande) numbers='1e300 1e300\n1 -1 1\n' ;;
*)
  echo "$0: esercizio sconosciuto: $1" >&2
  exit 2
  ;;
esac
shift

cmake --workflow --preset release >/dev/null
punto=build/release/app/punto
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The format is the data, not a format string.
# shellcheck disable=SC2059
printf "$numbers" >"$scratch/input"

# Writes the inclusive instructions of each function of one run, a line
# each, as "count<TAB>function", for the command given.
inclusive() {
  valgrind --tool=callgrind --callgrind-out-file="$scratch/out" "$@" \
    <"$scratch/input" >/dev/null 2>&1
  callgrind_annotate --inclusive=yes --threshold=100 "$scratch/out" |
    sed -n 's/^ *\([0-9,]*\) ([ 0-9.]*%)  *\(.*\)$/\1\t\2/p' |
    awk -F '\t' -v OFS='\t' '$2 != "PROGRAM TOTALS" { gsub(",", "", $1); print }'
}

inclusive "$punto" >"$scratch/plain"
inclusive "$punto" "$@" >"$scratch/options"

# The functions of the plain run first, then those of the run with the
# options, each less its cost in the plain run; the program's entry,
# which holds all of it, gives the whole difference.
awk -F '\t' '
  NR == FNR { plain[$2] = $1; next }
  { extra = $1 - plain[$2]; if (extra > 0) print extra "\t" $2 }
' "$scratch/plain" "$scratch/options" | sort -rn -k1,1 |
  awk -F '\t' '
    NR == 1 { total = $1; printf "%12d  100.0%%  beyond the plain run\n", total; next }
    NR <= 41 { printf "%12d  %5.1f%%  %s\n", $1, 100 * $1 / total, $2 }
  '

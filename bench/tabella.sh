#!/usr/bin/env bash
# Prints what a table of 100000 random exercises costs, in instructions
# counted by callgrind, against a minimal loop that reads five doubles with
# >> and writes two verdicts for each, and their ratio. Run from anywhere;
# it builds the release preset first.
set -euo pipefail
cd "$(dirname "$0")/.."

exercises=${1:-100000}
cmake --workflow --preset release >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The same numbers every run: small integers and decimals, as a class's
# exercises have them, and a few points on the curves.
awk -v n="$exercises" 'BEGIN {
  srand(27)
  for (i = 0; i < n; i++) {
    x = int(rand() * 21) - 10; a = int(rand() * 11) - 5
    b = int(rand() * 11) - 5; c = sprintf("%.2f", rand() * 20 - 10)
    y = (i % 3 == 0) ? a * x * x + b * x + c : sprintf("%.3f", rand() * 40 - 20)
    print x, y, a, b, c
  }
}' >"$work/esercizi.txt"

# Built as the release preset builds the program.
g++ -std=c++17 -O3 -DNDEBUG bench/ciclo_minimo.cpp -o "$work/ciclo_minimo"

# Returns the instructions that callgrind counts for the command given,
# reading the exercises.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
    "$@" <"$work/esercizi.txt" >/dev/null 2>"$work/valgrind.log"
  sed -n 's/^==[0-9]*== Collected : //p' "$work/valgrind.log"
}

table=$(instructions build/release/app/punto --tabella)
loop=$(instructions "$work/ciclo_minimo")
echo "exercises:           $exercises"
echo "punto --tabella:     $table instructions"
echo "minimal loop:        $loop instructions"
awk -v t="$table" -v l="$loop" 'BEGIN { printf "ratio:               %.2f\n", t / l }'

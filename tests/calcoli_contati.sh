#!/usr/bin/env bash
# Counts, with callgrind, how many times one run of the program given
# with --spiega and --svg calls each computation of the exercise: once
# for the numbers as typed, and once more only for the doubles read where
# they are not the typed numbers exactly, which need only the distances.
# The working and the picture then show the same values, computed once.
#   usage: calcoli_contati.sh PUNTO
set -euo pipefail
punto=$1
if ! command -v valgrind >/dev/null; then
  echo "valgrind is not installed: the calls cannot be counted"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Prints "CALLS NAME" for each function of the exercise that the callgrind
# output given calls, NAME without its parameters; lambdas inside one are
# not it.
calls() {
  awk '/^cfn=esercizio::[A-Za-z]+\(/ && !/\{lambda/ {
         name = $0; sub(/^cfn=/, "", name); sub(/\(.*/, "", name); next }
       name != "" && /^calls=/ { split($0, c, /[= ]/); total[name] += c[2] }
       { name = "" }
       END { for (n in total) print total[n], n }' "$1"
}

status=0
# Each case: its name, its five numbers, and whether the doubles read are
# the typed numbers exactly.
while IFS='|' read -r name numbers same; do
  out="$scratch/$name.callgrind"
  printf '%s\n' "$numbers" |
    valgrind --tool=callgrind --callgrind-out-file="$out" \
      --compress-strings=no --compress-pos=no \
      "$punto" --spiega --svg "$scratch/$name.svg" >/dev/null 2>&1
  counted=$(calls "$out")
  for function in risolviEsercizio datiDigitati datiDeiDoppi calcola \
    dellaParabola delSistema tangentiDa dellaRetta piuVicini \
    distanzaDallaRetta; do
    # Of the doubles, only the distances, and only where they are not the
    # typed numbers: from the nearest points, and from the line alone.
    expected=1
    if [[ $function == distanzaDallaRetta ]]; then
      expected=0
      if [[ $same == no ]]; then
        expected=1
      fi
    elif [[ $same == no && $function == piuVicini ]]; then
      expected=2
    fi
    got=$(awk -v f="esercizio::$function" '$2 == f { print $1 }' <<<"$counted")
    if [[ "${got:-0}" != "$expected" ]]; then
      echo "$name: esercizio::$function called ${got:-0} times, not $expected"
      status=1
    fi
  done
done <<'CASES'
integers|1 2 1 -1 1|yes
decimals|0.1 0.2 1 1 -0.3|no
beyond_doubles|1e300 1e300 1 -1 1|no
CASES
exit "$status"

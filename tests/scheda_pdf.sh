#!/usr/bin/env bash
# Prints the worksheet of the example exercises to PDF, as a browser does,
# and checks it: valid HTML5, every exercise on the first page in order,
# and the solutions from the second page on, each in order. Leaves the
# sheet, the PDF and a PNG of each page in the folder given.
# Usage: tests/scheda_pdf.sh PUNTO FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
punto=$1
folder=$2
mkdir -p "$folder"
sheet="$folder/scheda.html"
pdf="$folder/scheda.pdf"

"$punto" --tabella --scheda "$sheet" <docs/esercizi.txt >/dev/null

# HTML5 with no error and no warning.
tidy -errors -quiet "$sheet"

# A profile of its own, which nothing else uses, and no network. The
# sandbox needs a user other than root.
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
sandbox=()
if [[ "$(id -u)" -eq 0 ]]; then sandbox=(--no-sandbox); fi
chromium --headless "${sandbox[@]}" --disable-gpu --no-first-run \
  --disable-background-networking --disable-component-update \
  --disable-sync --user-data-dir="$profile" --no-pdf-header-footer \
  --print-to-pdf="$pdf" "file://$(realpath "$sheet")" 2>/dev/null
test -s "$pdf"

# Returns 0 if the text on standard input holds the fragments given in
# their order, each after the one before; else names the first missing.
in_order() {
  local text rest fragment
  text=$(tr -s ' \n' '  ')
  rest=$text
  for fragment in "$@"; do
    if [[ "$rest" != *"$fragment"* ]]; then
      echo "missing, or out of order: $fragment" >&2
      return 1
    fi
    rest=${rest#*"$fragment"}
  done
}

pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
test "$pages" -ge 2
# The first page holds the title and the six exercises, numbered by their
# lines as in the table, and no solution.
pdftotext -f 1 -l 1 "$pdf" - | in_order "Retta e parabola" \
  "2. Verifica se il punto P(1, 2) appartiene alla retta x − y + 1 = 0" \
  "3. Verifica se il punto P(2, 3)" "4. Verifica se il punto P(−3, 9)" \
  "6. Verifica se il punto P(0.5, 0.75)" "7. Verifica se il punto P(1, 1)" \
  "8. Verifica se il punto P(−1, 4)"
if pdftotext -f 1 -l 1 "$pdf" - | grep -q Soluzioni; then
  echo "a solution is on the first page" >&2
  exit 1
fi
# The solutions start the second page, and each has its working.
pdftotext -f 2 -l 2 "$pdf" - | head -n 1 | grep -qx Soluzioni
solutions=()
for n in 2 3 4 6 7 8; do
  solutions+=("Esercizio $n" "La retta" "La parabola" "Retta e parabola")
done
pdftotext -f 2 "$pdf" - | in_order "${solutions[@]}"

pdftoppm -png -r 50 "$pdf" "$folder/pagina"
test "$(find "$folder" -name 'pagina-*.png' | wc -l)" -eq "$pages"
echo "The worksheet prints on $pages pages, as it should."

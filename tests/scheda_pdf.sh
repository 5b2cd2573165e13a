#!/usr/bin/env bash
# Prints two worksheets to PDF as a teacher does, with headless Chromium and
# its default header and footer, and checks what the pages show: the
# example exercises of docs/esercizi.txt, and a class's 25 exercises,
# tests/verifica_classe.txt. For each: valid HTML5; the title, the file's
# first comment, and the exercises numbered 1, 2, 3, ... in order; the
# lettered parts a), b), ... that each series of exercises asks, or the
# series before it that it names as asking the same, and the same letters
# in the solution of each of its exercises; the solutions
# from a page of their own; no heading, no question of a series and no line
# that leads into a formula last on a page; no browser header or footer,
# and so no file:// on any page; at most 7 pages for the six examples, and
# 26 for the class: its exercises, one a line, take a page, and each
# picture, whose smallest letters print 2.5 mm high, is 149 mm wide and
# some 130 mm high, so that two never share a page with their workings,
# and each solution takes a page, or ends on the page where the next
# begins. Every check runs, and those that fail are named at the end.
# Leaves each sheet, its PDF and a PNG of each page, to be looked at, in
# the folder given.
# Usage: tests/scheda_pdf.sh PUNTO FOLDER
set -euo pipefail
cd "$(dirname "$0")/.."
punto=$1
folder=$2
mkdir -p "$folder"

# A profile of its own, which nothing else uses, and no network. The
# sandbox needs a user other than root.
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
sandbox=()
if [[ "$(id -u)" -eq 0 ]]; then sandbox=(--no-sandbox); fi

failures=()
# Records the failure $1.
fail() {
  echo "FAIL: $1" >&2
  failures+=("$1")
}

# Returns 0 if the text on standard input holds the fragments given in
# their order, each after the one before, blanks and line ends read as one
# blank; else names the first missing.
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

# Prints, sorted, the letters of the parts, "a b c d e", in the text on
# standard input, as pdftotext -layout writes it, of exercise $2: from the
# line that starts with $1, $2 and $3, "3." or "Esercizio 3", to the line
# of the next exercise. A letter starts a line, or a column after it.
letters_of() {
  awk -v before="$1" -v n="$2" -v after="$3" '
    function opens(line, number,   head) {
      sub(/^ +/, "", line)
      head = before number after
      return index(line, head) == 1 &&
        substr(line, length(head) + 1, 1) ~ /^( |)$/
    }
    opens($0, n) { inside = 1 }
    inside && opens($0, n + 1) { exit }
    inside {
      line = $0
      while (match(line, /(^ *|   +)[a-e]\) /)) {
        part = substr(line, RSTART, RLENGTH)
        gsub(/[ )]/, "", part)
        print part
        line = substr(line, RSTART + RLENGTH)
      }
    }' | sort | tr '\n' ' '
}

# Prints, for each exercise in the text on standard input, as pdftotext
# -layout writes the exercises' pages, its number and the letters of the
# parts that its series asks, "3 a b c d e": those of the series' questions
# before it, which open with "Negli esercizi" or "Nell’esercizio"; or, where
# the series says that its questions are the same as those of exercises
# before it, those of the first exercise it names. A letter starts a line,
# or a column after it; an exercise's line starts with its number and a
# full stop.
series_letters() {
  awk '
    /^ *(Negli esercizi |Nell)/ { letters = ""; lead = ""; questions = 1 }
    match($0, /^ *[0-9]+\. /) {
      number = substr($0, RSTART, RLENGTH)
      gsub(/[ .]/, "", number)
      if (questions && match(lead, /le stesse [^0-9]*[0-9]+/)) {
        named = substr(lead, RSTART, RLENGTH)
        sub(/^[^0-9]*/, "", named)
        letters = asked[named]
      }
      asked[number] = letters
      print number letters
      questions = 0
      next
    }
    questions {
      lead = lead " " $0
      line = $0
      while (match(line, /(^ *|   +)[a-e]\) /)) {
        part = substr(line, RSTART, RLENGTH)
        gsub(/[ )]/, "", part)
        letters = letters " " part
        line = substr(line, RSTART + RLENGTH)
      }
    }'
}

# Prints the line of the page on standard input, as pdftotext -bbox-layout
# writes it, that a reader reads last, its number aside: the lowest line;
# or, with $1 = columns, the lowest of the second column, where it has one.
last_line() {
  awk -v columns="$1" '
    function attribute(name,   found) {
      if (match($0, name "=\"[0-9.]*\"")) {
        found = substr($0, RSTART + length(name) + 2)
        return substr(found, 1, index(found, "\"") - 1) + 0
      }
      return 0
    }
    /<page / { half = attribute("width") / 2 }
    /<line / { left = attribute("xMin"); bottom = attribute("yMax"); text = "" }
    /<word / {
      word = $0
      sub(/^[^>]*>/, "", word)
      sub(/<\/word>.*/, "", word)
      text = text == "" ? word : text " " word
    }
    /<\/line>/ && text !~ /^[0-9]+$/ {
      if (bottom > lowest) { lowest = bottom; last = text }
      if (left >= half && bottom > lowestRight) {
        lowestRight = bottom
        lastRight = text
      }
    }
    END { print columns == "columns" && lastRight != "" ? lastRight : last }'
}

# Checks the sheet of the file $1, called $2, of $3 exercises, in at most
# $4 pages, titled $5.
check_sheet() {
  local input=$1 name=$2 exercises=$3 most=$4 title=$5
  local sheet="$folder/$name.html" pdf="$folder/$name.pdf"
  "$punto" --tabella --scheda "$sheet" <"$input" >/dev/null

  # HTML5 with no error and no warning.
  tidy -errors -quiet "$sheet" || fail "$name: not valid HTML5"

  # As a teacher prints it: the browser's header and footer are not turned
  # off, the page's own rules leave them out.
  chromium --headless "${sandbox[@]}" --disable-gpu --no-first-run \
    --disable-background-networking --disable-component-update \
    --disable-sync --user-data-dir="$profile" \
    --print-to-pdf="$pdf" "$(realpath "$sheet")" 2>/dev/null
  test -s "$pdf"

  local pages
  pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
  if ((pages > most)); then
    fail "$name: $pages pages, more than $most"
  fi
  echo "$name: $exercises exercises on $pages pages (at most $most)"

  # No page carries the browser's header or footer.
  if pdftotext "$pdf" - | grep -q 'file://'; then
    fail "$name: a page carries file://"
  fi

  # The first page opens with the title and the line for the pupil.
  pdftotext -f 1 -l 1 "$pdf" - | in_order "$title" "Nome" "Classe" "Data" ||
    fail "$name: no title, or no line for name, class and date"

  # The solutions start a page; before it, the exercises, numbered 1, 2,
  # 3, ... in order, and no solution.
  local first=0 page
  for ((page = 1; page <= pages; page++)); do
    if pdftotext -f "$page" -l "$page" "$pdf" - | head -n 1 |
        grep -qx Soluzioni; then
      first=$page
      break
    fi
  done
  if ((first < 2)); then
    fail "$name: the solutions do not start a page of their own"
    first=$((pages + 1))
  fi
  local numbered=() titled=() n
  for ((n = 1; n <= exercises; n++)); do
    numbered+=("$n. P(")
    titled+=("Esercizio $n ")
  done
  # As laid out: the numbers stand in a column of their own.
  pdftotext -layout -f 1 -l $((first - 1)) "$pdf" - |
    in_order "${numbered[@]}" ||
    fail "$name: the exercises are not numbered 1 to $exercises in order"
  if pdftotext -f 1 -l $((first - 1)) "$pdf" - | grep -q '^Esercizio '; then
    fail "$name: a solution is among the exercises"
  fi
  pdftotext -f "$first" "$pdf" - | in_order "${titled[@]}" ||
    fail "$name: the solutions are not numbered 1 to $exercises in order"

  # Each series asks lettered parts a), b), ..., and the solution of each
  # of its exercises answers the same letters, in the same order.
  local questions answers series asked answered
  questions=$(pdftotext -layout -f 1 -l $((first - 1)) "$pdf" - | tr -d '\f')
  answers=$(pdftotext -layout -f "$first" "$pdf" - | tr -d '\f')
  series=$(series_letters <<<"$questions")
  for ((n = 1; n <= exercises; n++)); do
    asked=$(sed -n "s/^$n //p" <<<"$series" | tr ' ' '\n' | sort | tr '\n' ' ')
    answered=$(letters_of "Esercizio " "$n" "" <<<"$answers")
    if [[ -z "$asked" || "${asked:0:2}" != "a " ]]; then
      fail "$name: exercise $n is asked no lettered parts from a): '$asked'"
    elif [[ "$asked" != "$answered" ]]; then
      fail "$name: exercise $n is asked $asked but its solution answers $answered"
    fi
  done

  # The last line of each page, its number aside, as it reads: of the
  # solutions' second column where there is one. No heading, no question
  # of a series, no part's letter with its answer alone, and no line that
  # leads into a formula, which ends with a colon or with the words that
  # lead into one.
  local last
  for ((page = 1; page <= pages; page++)); do
    last=$(pdftotext -bbox-layout -f "$page" -l "$page" "$pdf" - |
      last_line "$( ((page >= first)) && echo columns)")
    if [[ "$last" =~ ^(Soluzioni|Esercizio\ [0-9]+)$ ||
          "$last" =~ (:|\ è|cioè|si\ ottiene|risolvente)$ ]] ||
        { ((page >= first)) && [[ "$last" =~ ^[a-e]\)\  ]]; } ||
        { ((page < first)) &&
          [[ "$last" =~ ^(Negli\ esercizi|Nell|[a-e]\)\ ) || "$last" =~ \;$ ]]; }; then
      fail "$name: page $page ends with a heading or a lead-in: $last"
    fi
  done

  # Each page as a PNG, to be looked at.
  rm -f "$folder/$name"-*.png
  pdftoppm -png -r 60 "$pdf" "$folder/$name"
  test "$(find "$folder" -name "$name-*.png" | wc -l)" -eq "$pages"
}

check_sheet docs/esercizi.txt esempio 6 7 "Retta e parabola, 3ª B"
check_sheet tests/verifica_classe.txt classe 25 26 \
  "Verifica 3ª A - retta e parabola"

if ((${#failures[@]} > 0)); then
  echo "${#failures[@]} checks of the worksheets failed:" >&2
  printf '  %s\n' "${failures[@]}" >&2
  exit 1
fi
echo "The worksheets print as they should; their pages are in $folder."

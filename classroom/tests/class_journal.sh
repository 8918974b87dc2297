#!/bin/sh
# alir journal with results files and a class folder, as a teacher types it:
#   class_journal.sh ALIR
# a results file imported twice into a device's journal and into the class
# adds its sessions once; a child's sessions carried to another class; the
# class's CSV merges every device's file once, and opens in LibreOffice
# with its accents, dates and numbers as such; a child forgotten leaves the
# class's view at once.
set -u
export LANGUAGE= LC_ALL=C.UTF-8  # the messages as written, whatever the locale of the machine
alir=$1
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data"
class="$work/CP"
mkdir -p "$class/parties" "$work/CE1/parties"
tab=$(printf '\t')
id() { printf '%032d' "$1"; }
cid=$(printf 'c%.0s' $(seq 32))
# Written by hand from docs/results-format.md.
results() {
  printf 'alir-parties 1\n'
  printf 'id\tclass_id\tdevice\tplayer\tgame\tstarted\tended\tlevel\tright_answers\tasked\tscore\tending\terror_code\n'
  n=0
  for s in "$@"; do
    printf '%s\t%s\t%s\n' "$(id "${s%%:*}")" "$cid" "${s#*:}"
    n=$((n + 1))
  done
  printf 'fin %s\n' "$n"
}
row() { printf 'PC %s\t%s\tword_grid\t2026-01-0%s 10:00:00\t2026-01-0%s 10:04:00\t3\t2\t5\t2\tesc\t' "$1" "$2" "$3" "$3"; }
results "1:$(row 1 LEA 5)" "2:$(row 1 TOM 5)" > "$class/parties/PC 1-$(id 7).txt"
# A conflict copy with one session more, another device's clock a day off.
results "1:$(row 1 LEA 5)" "2:$(row 1 TOM 5)" "3:$(row 1 LEA 6)" > "$class/parties/PC 1-$(id 7) (1).txt"
results "4:$(row 2 LEA 6)" > "$work/tablette.txt"

out=$("$alir" journal import "$work/tablette.txt" "$class/parties/PC 1-$(id 7).txt") || fail "import: $out"
[ "$out" = "3 sessions added, 0 already there" ] || fail "the first import: $out"
out=$("$alir" journal import "$work/tablette.txt") || fail "import again: $out"
[ "$out" = "0 sessions added, 1 already there" ] || fail "the same file twice: $out"
"$alir" journal list | grep -q "^LEA: 2 sessions" || fail "the journal after the imports: $("$alir" journal list)"
head -c 200 "$work/tablette.txt" > "$work/cut.txt"
"$alir" journal import "$work/cut.txt" 2> "$work/err" && fail "a file cut short was imported"
grep -q "not a results file: line 3" "$work/err" || fail "the cut file: $(cat "$work/err")"

"$alir" journal import "$work/tablette.txt" --class "$class" > /dev/null || fail "import into the class"
"$alir" journal import "$work/tablette.txt" --class "$class" > /dev/null || fail "import into the class again"
[ "$(ls "$class/parties" | grep -c '^import-')" -eq 1 ] || fail "the class holds: $(ls "$class/parties")"
"$alir" journal import "$work/tablette.txt" --class "$work/nowhere" 2> "$work/err" && fail "imported into no class"
grep -q "is not a class folder" "$work/err" || fail "no class: $(cat "$work/err")"

"$alir" journal export --player "Léa" --class "$class" > "$work/lea.txt" || fail "export --player"
"$alir" journal import "$work/lea.txt" --class "$work/CE1" > "$work/out" || fail "LEA into CE1"
[ "$(cat "$work/out")" = "3 sessions added, 0 already there" ] || fail "LEA carried to CE1: $(cat "$work/out")"

cp "$work/cut.txt" "$class/parties/PC 3-$(id 8).txt"  # being copied by a sync tool
"$alir" journal export --class "$class" --csv "$work/classe.csv" > /dev/null 2> "$work/err" || fail "the class's CSV"
grep -q "passed over .*PC 3-$(id 8).txt: line 3" "$work/err" || fail "the cut file in the class: $(cat "$work/err")"
[ "$(grep -c word_grid "$work/classe.csv")" -eq 4 ] || fail "the class's CSV is not its 4 sessions: $(cat "$work/classe.csv")"
env -u LC_ALL LANG=fr_FR.UTF-8 "$alir" journal export --class "$class" --csv "$work/fr.csv" > /dev/null ||
  fail "the class's CSV in French"
head -c 30 "$work/fr.csv" | grep -q "^$(printf '\357\273\277')Joueur;Jeu;Programme;" || fail "the French CSV: $(head -1 "$work/fr.csv")"

if command -v soffice > /dev/null 2>&1; then
  # As a French spreadsheet opens it: ';' between fields, the characters
  # as the byte-order mark says.
  (cd "$work" && HOME="$work" soffice --headless --infilter=CSV:59,34 --convert-to ods fr.csv > /dev/null 2>&1) ||
    fail "LibreOffice did not convert the CSV"
  cells=$(cd "$work" && unzip -p fr.ods content.xml | sed 's/<table:table-cell/\n&/g')
  for cell in 'value-type="string"[^>]*><text:p>Début<' 'value-type="string"[^>]*><text:p>Échap<' \
    'value-type="date" office:date-value="2026-01-05T10:00:00"' 'value-type="float" office:value="5"'; do
    echo "$cells" | grep -q "$cell" || fail "LibreOffice does not read the cell $cell: $cells"
  done
else
  echo "soffice is missing (libreoffice-calc-nogui): the CSV is not opened in LibreOffice"
fi

"$alir" journal forget lea --class "$class" > /dev/null 2>&1 && fail "forget without --yes"
[ -e "$class/oublis.txt" ] && fail "forget without --yes wrote oublis.txt"
"$alir" journal forget lea --class "$class" --yes > /dev/null || fail "forget --yes"
grep -q "^$(date +%F) ; LEA\$" "$class/oublis.txt" || fail "oublis.txt: $(cat "$class/oublis.txt")"
"$alir" journal export --class "$class" --csv - | grep -q "^LEA," && fail "LEA is still in the class's view"
"$alir" journal export --class "$class" --csv - | grep -q "^TOM," || fail "TOM left the class's view too"
echo "class journal: imports counted once, a child carried, the CSV in LibreOffice, a child forgotten"

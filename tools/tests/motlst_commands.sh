#!/bin/sh
# motlst as a teacher uses it: build, list and check, and what an error
# leaves behind. Arguments: the motlst program, the shipped word list.
set -u
motlst=$1
shipped=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

# A good list with accents: written, 10 bytes a word, every game can use it.
{ echo "École"; echo "garçon"; echo "Œuf"; sed -n '1,297p' "$shipped"; } > good.txt
"$motlst" build good.txt MOTLST > out.txt || fail "build of a good list: $(cat out.txt)"
[ "$(wc -c < MOTLST)" -eq 3000 ] || fail "MOTLST of 300 words is $(wc -c < MOTLST) bytes"
[ "$(head -c 30 MOTLST)" = "ECOLE     GARCON    OEUF      " ] || fail "first records: $(head -c 30 MOTLST)"
"$motlst" check MOTLST > out.txt 2>&1 || fail "check of a good list: $(cat out.txt)"
"$motlst" list MOTLST > list.txt || fail "list of a good list"
[ "$(sed -n 3p list.txt)" = "$(printf '3\tOEUF')" ] || fail "list line 3: $(sed -n 3p list.txt)"

# Bad lines: each reported with its number, and the list in place kept.
cp MOTLST kept
{ cat good.txt; echo "un mot"; echo "aujourd'hui"; } > bad.txt
"$motlst" build bad.txt MOTLST 2> err.txt && fail "build of a list with bad lines succeeded"
grep -q '^bad.txt:301: "un mot": a blank inside the word' err.txt || fail "line 301 not reported: $(cat err.txt)"
grep -q "^bad.txt:302: \"aujourd'hui\"" err.txt || fail "line 302 not reported: $(cat err.txt)"
cmp -s MOTLST kept || fail "a failed build changed MOTLST"

# Too few words: says why the games need 300; nothing written.
sed -n '1,299p' good.txt > short.txt
"$motlst" build short.txt NEW 2> err.txt && fail "build of 299 words succeeded"
grep -q "299 words, fewer than 300: the games draw every word from one of the first 300" err.txt ||
  fail "too few words: $(cat err.txt)"
[ ! -e NEW ] && [ ! -e NEW.part ] || fail "a failed build wrote a file"

# A file the games cannot use: check fails, list flags the records.
{ head -c 2990 MOTLST; printf 'la mer    CHA'; } > BROKEN
"$motlst" check BROKEN 2> err.txt && fail "check of a broken file succeeded"
grep -q "record 300: character other than a capital letter" err.txt || fail "check: $(cat err.txt)"
grep -q "record 301: short last record (3 bytes)" err.txt || fail "check: $(cat err.txt)"
"$motlst" list BROKEN > list.txt && fail "list of a broken file gave 0"
grep -q "^300	la mer	<- character other than a capital letter" list.txt || fail "list: $(tail -3 list.txt)"

# The usage, and a missing file.
"$motlst" 2> err.txt; [ $? -eq 2 ] || fail "no arguments: not status 2"
"$motlst" check NOTHERE 2> err.txt && fail "check of a missing file succeeded"
grep -q "cannot read NOTHERE" err.txt || fail "missing file: $(cat err.txt)"
# A folder named in place of a file (the folder of the list, say).
mkdir folder
for command in "check folder" "list folder" "build folder NEW"; do
  "$motlst" $command > /dev/null 2> err.txt; status=$?
  [ $status -eq 1 ] || fail "motlst $command: status $status, $(cat err.txt)"
  grep -q "cannot read folder" err.txt || fail "motlst $command: $(cat err.txt)"
done
echo "motlst commands: all good"

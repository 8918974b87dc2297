#!/bin/sh
# motlst as a teacher uses it: build, install, list and check, what an error
# leaves behind, and what it never writes through. Arguments: the motlst
# program, the shipped word list.
set -u
export LANGUAGE= LC_ALL=C  # the messages as written, whatever the locale of the machine
motlst=$1
shipped=$2
dir=$(mktemp -d)
trap 'chmod -R u+w "$dir"; rm -rf "$dir"' EXIT
cd "$dir" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
no_temporary() { [ -z "$(find . -name '.*.??????')" ] || fail "$1: a temporary is left: $(find . -name '.*.??????')"; }

# A good list with accents: written, 10 bytes a word, every game can use it.
{ echo "École"; echo "garçon"; echo "Œuf"; sed -n '1,297p' "$shipped"; } > good.txt
"$motlst" build good.txt MOTLST > out.txt || fail "build of a good list: $(cat out.txt)"
[ "$(wc -c < MOTLST)" -eq 3000 ] || fail "MOTLST of 300 words is $(wc -c < MOTLST) bytes"
[ "$(head -c 30 MOTLST)" = "ECOLE     GARCON    OEUF      " ] || fail "first records: $(head -c 30 MOTLST)"
"$motlst" check MOTLST > out.txt 2>&1 || fail "check of a good list: $(cat out.txt)"
"$motlst" list MOTLST > list.txt || fail "list of a good list"
[ "$(sed -n 3p list.txt)" = "$(printf '3\tOEUF')" ] || fail "list line 3: $(sed -n 3p list.txt)"

# Bad lines: each reported with its number in one run, a long one cut short,
# and the list in place kept.
cp MOTLST kept
long=$(head -c 100000 /dev/zero | tr '\0' 'a')
{ echo "un mot"; sed -n '1,10p' good.txt; echo "aujourd'hui"; echo "$long"; } > bad.txt
"$motlst" build bad.txt MOTLST 2> err.txt && fail "build of a list with bad lines succeeded"
grep -q '^bad.txt:1: "un mot": a blank inside the word' err.txt || fail "line 1 not reported: $(cat err.txt)"
grep -q "^bad.txt:12: \"aujourd'hui\"" err.txt || fail "line 12 not reported: $(cat err.txt)"
grep -q "^bad.txt:13: \"a\{40\}...\" is a line of 100000 bytes" err.txt || fail "line 13: $(cut -c1-200 err.txt)"
[ "$(wc -c < err.txt)" -lt 1000 ] || fail "the report of a long line is $(wc -c < err.txt) bytes"
cmp -s MOTLST kept || fail "a failed build changed MOTLST"
no_temporary "a failed build"

# A short list fills the 300 records by repeating its words in order; check
# still flags a file of fewer records.
printf 'chat\nchien\nlapin\n' > short.txt
"$motlst" build short.txt SHORT > out.txt || fail "build of 3 words: $(cat out.txt)"
grep -q "3 words, repeated in order to fill the 300 records" out.txt || fail "short list: $(cat out.txt)"
[ "$(wc -c < SHORT)" -eq 3000 ] && [ "$(tail -c 30 SHORT)" = "CHAT      CHIEN     LAPIN     " ] ||
  fail "short list records: $(tail -c 30 SHORT)"
head -c 2990 MOTLST > FEW
"$motlst" check FEW 2> err.txt && fail "check of 299 records succeeded"
grep -q "only 299 records" err.txt || fail "too few records: $(cat err.txt)"
: > empty.txt
"$motlst" build empty.txt NEW 2> err.txt && fail "build of an empty list succeeded"
grep -q "holds no word" err.txt && [ ! -e NEW ] || fail "empty list: $(cat err.txt)"

# A file the games cannot use: check fails, list flags the records.
{ head -c 2990 MOTLST; printf 'la mer    CHA'; } > BROKEN
"$motlst" check BROKEN 2> err.txt && fail "check of a broken file succeeded"
grep -q "record 300: character other than a capital letter" err.txt || fail "check: $(cat err.txt)"
grep -q "record 301: short last record (3 bytes)" err.txt || fail "check: $(cat err.txt)"
"$motlst" list BROKEN > list.txt && fail "list of a broken file gave 0"
grep -q "^300	la mer	<- character other than a capital letter" list.txt || fail "list: $(tail -3 list.txt)"

# What cannot be read, or must not be written, is refused with its reason
# and changes nothing: command | status | what standard error says.
mkdir folder
head -c 1100000 /dev/zero | tr '\0' 'A' > big
chmod 444 kept
cp -p kept kept.before
ln -s kept link.txt
while IFS='|' read -r command status said; do
  # shellcheck disable=SC2086
  "$motlst" $command > /dev/null 2> err.txt; got=$?
  [ "$got" -eq "$status" ] || fail "motlst $command: status $got, $(cat err.txt)"
  grep -q -- "$said" err.txt || fail "motlst $command: $(cat err.txt)"
done <<'TABLE'
|2|usage: motlst build
check NOTHERE|1|cannot read NOTHERE: No such file or directory
check folder|1|cannot read folder: it is a folder
list folder|1|cannot read folder: it is a folder
build folder NEW|1|cannot read folder: it is a folder
build good.txt folder|1|folder is not a plain file
check good.txt|1|good.txt: a text list of words, not a MOTLST: make one from it with motlst build
list good.txt|1|a text list of words
check big|1|cannot read big: larger than 1024 kB
build big NEW|1|cannot read big: larger than 1024 kB
build good.txt good.txt|1|are the same file
build good.txt link.txt|1|is read-only
build kept kept|1|are the same file
build good.txt kept|1|kept is read-only: it is left as it is (--force
build good.txt nofolder/MOTLST|1|cannot write nofolder/MOTLST: No such file or directory
list --force MOTLST|2|usage
TABLE
cmp -s kept kept.before && [ ! -e NEW ] || fail "a refused command changed a file"
no_temporary "a refused command"
"$motlst" --help > out.txt || fail "--help: not status 0"
grep -q "motlst install" out.txt || fail "--help: $(cat out.txt)"

# --force replaces a read-only list and keeps its mode; a list's mode is kept.
"$motlst" build --force good.txt kept > /dev/null || fail "--force refused"
[ "$(stat -c %a kept)" = 444 ] && cmp -s kept MOTLST || fail "--force: mode $(stat -c %a kept)"
chmod 640 MOTLST
"$motlst" build short.txt MOTLST > /dev/null && [ "$(stat -c %a MOTLST)" = 640 ] || fail "mode not kept"

# A file planted where a temporary might be is never written through.
echo victim > victim
for name in .PLANT.part .PLANT.XXXXXX; do ln -s victim "$name"; done
"$motlst" build good.txt PLANT > /dev/null || fail "build beside planted links"
[ "$(cat victim)" = victim ] && [ -f PLANT ] && [ ! -L PLANT ] || fail "a planted link was followed"
rm .PLANT.*

# Eight builds to one list at once: each writes its own temporary, every one
# succeeds and the list is whole.
pids=""
for i in 1 2 3 4 5 6 7 8; do "$motlst" build good.txt SHARED > /dev/null 2>> err8.txt & pids="$pids $!"; done
for pid in $pids; do wait "$pid" || fail "a build of eight at once failed: $(cat err8.txt)"; done
cmp -s SHARED kept || fail "eight builds at once left a list that is not whole"
no_temporary "eight builds at once"

# A build ended by a signal while its temporary is there leaves none, and
# the old list in place: its report of bad lines goes to a FIFO that is
# never read, where it waits once the FIFO is full.
cp MOTLST before
i=0
while [ $i -lt 3000 ]; do echo "un mot $i"; i=$((i + 1)); done > blanks.txt
for signal in INT TERM HUP; do
  mkfifo fifo
  # A background job of a script starts with SIGINT ignored.
  env --default-signal=INT "$motlst" build blanks.txt MOTLST 2> fifo &
  pid=$!
  exec 3< fifo
  tries=0
  while [ -z "$(find . -name '.MOTLST.??????')" ] && [ $tries -lt 100 ]; do sleep 0.05; tries=$((tries + 1)); done
  [ -n "$(find . -name '.MOTLST.??????')" ] || fail "SIG$signal: no temporary while the build waits"
  kill -s "$signal" $pid
  { wait $pid; } 2> /dev/null
  exec 3<&-
  rm fifo
  no_temporary "SIG$signal"
  cmp -s MOTLST before || fail "SIG$signal changed MOTLST"
done

# Install: into the player's own folder, made when missing, and said.
XDG_DATA_HOME=$dir/data "$motlst" install short.txt > out.txt || fail "install: $(cat out.txt)"
cmp -s "$dir/data/alir/MOTLST" SHORT || fail "install did not write data/alir/MOTLST"
grep -q "alir now plays with $dir/data/alir/MOTLST" out.txt || fail "install: $(cat out.txt)"
# The messages follow the locale, also where the French locale was never
# generated: environment | what standard error says.
while IFS='|' read -r environment said; do
  # shellcheck disable=SC2086
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $environment "$motlst" check NOTHERE 2> err.txt
  grep -q "$said" err.txt || fail "$environment: $(cat err.txt)"
done <<'TABLE'
LANG=fr_FR.UTF-8|^motlst : impossible de lire NOTHERE :
LC_ALL=fr_FR.UTF-8 LANG=C|impossible de lire NOTHERE
LC_MESSAGES=fr_FR.UTF-8|impossible de lire NOTHERE
LANGUAGE=fr LANG=en_GB.UTF-8|impossible de lire NOTHERE
LANG=C|^motlst: cannot read NOTHERE:
LANGUAGE=fr LANG=C|cannot read NOTHERE
LANG=en_GB.UTF-8|cannot read NOTHERE
|cannot read NOTHERE
TABLE
env -u LC_ALL LANG=fr_FR.UTF-8 "$motlst" --help | grep -q "^usage : motlst build" || fail "--help is not in French"
echo "motlst commands: all good"

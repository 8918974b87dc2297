#!/bin/sh
# The journal as the suite's program keeps it, played in replays:
#   journal_replay.sh ALIR SCRIPTS_FOLDER
# two games played as a player are two sessions, read back as CSV; a replay
# without --player keeps nothing, a game's own program with it keeps its
# session; a suite killed in the middle of a game
# leaves a journal that opens, with the earlier sessions whole; one whose
# replay stops in the middle of a game keeps it as interrupted; forget
# removes a player only with --yes, found by an accented name as the
# window and --player fold it; the list in French names the games and
# their endings as the menu and the CSV do.
set -u
export LANGUAGE= LC_ALL=C  # the messages as written, whatever the locale of the machine
french() { env -u LC_ALL LANG=fr_FR.UTF-8 "$@"; }
alir=$1
scripts=$2
fail() { echo "FAIL: $*"; exit 1; }
data=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill -9 $pid 2> /dev/null; rm -rf "$data"' EXIT
export XDG_DATA_HOME="$data"
journal="$data/alir/journal.sqlite"
today=$(date +%F)

"$alir" --replay "$scripts/two_games.keys" > /dev/null || fail "the replay without --player failed"
[ ! -e "$journal" ] || fail "a replay without --player made a journal"

"$alir" --replay "$scripts/two_games.keys" --player lea || fail "the replay as LEA failed"
"$alir" journal export --csv "$data/out.csv" > /dev/null || fail "export failed"
bom=$(printf '\357\273\277')
expected="${bom}Joueur,Jeu,Programme,Début,Fin,Niveau,Justes,Questions,Score,Score maximal,Sortie,Code d'erreur
LEA,A  L  I  R  1  0,word_grid,$today 09:30:00,$today 09:30:10,3,0,2,0,2,Échap,
LEA,A  L  I  R  5,word_recall,$today 09:30:11,$today 09:30:26,5,0,6,0,6,Échap,"
[ "$(tr -d '\r' < "$data/out.csv")" = "$expected" ] || fail "the CSV is not the two sessions: $(cat "$data/out.csv")"
[ "$(grep -c "$(printf '\r')\$" "$data/out.csv")" -eq 3 ] || fail "the CSV lines do not end with CRLF"
# Where decimals are written with a comma, ';' between the fields.
french "$alir" journal export --csv - 2> /dev/null | grep -q "^LEA;A  L  I  R  1  0;word_grid;" ||
  fail "the CSV in French: $(french "$alir" journal export --csv -)"
"$alir" journal export --csv - --separator ';' 2> /dev/null | grep -q "^LEA;A  L  I  R  1  0;word_grid;" ||
  fail "the CSV with --separator ';': $("$alir" journal export --csv - --separator ';')"
expected="journal : $journal
LEA : 2 parties, la dernière le $today 09:30:26
  $today 09:30:00  A  L  I  R  1  0 (MOT CACHE) : niveau 3, justes 0/2, score 0, Échap
  $today 09:30:11  A  L  I  R  5 (MEMOIRE) : niveau 5, justes 0/6, score 0, Échap"
[ "$(french "$alir" journal list)" = "$expected" ] || fail "the list in French: $(french "$alir" journal list)"
# A link planted where an export used to write its part is never followed,
# and an export that cannot be written leaves the old file whole.
echo victim > "$data/victim"
ln -s "$data/victim" "$data/again.csv.partial"
"$alir" journal export --csv "$data/again.csv" > /dev/null || fail "export beside a planted link failed"
[ "$(cat "$data/victim")" = victim ] || fail "the export wrote through a planted link"
cmp -s "$data/out.csv" "$data/again.csv" || fail "the second export differs"
"$alir" journal export --csv /nonexistent-alir-folder/out.csv > /dev/null 2>&1 && fail "an export to a missing folder succeeded"

# A game's own program keeps nothing, unless --player is given (it reads
# MOTLST from the current folder, beside the programs).
bin=$(dirname "$alir")
if [ -x "$bin/word_grid" ]; then
  (cd "$bin" && ./word_grid --replay "$scripts/word_grid.keys") || fail "word_grid alone failed"
  (cd "$bin" && ./word_grid --replay "$scripts/word_grid.keys" --player anne) || fail "word_grid as ANNE failed"
  "$alir" journal list | grep -q "^ANNE: 1 session, " || fail "word_grid did not keep ANNE's session"
  [ "$("$alir" journal list | grep -c "(MOT CACHE)")" -eq 2 ] || fail "word_grid alone kept a session"
fi

# Killed in the middle of its second game, once the first is written (the
# script holds there, writing into the FIFO "held").
mkfifo "$data/held"
(cd "$data" && exec "$alir" --replay "$scripts/killed.keys" --player tom) > /dev/null 2>&1 &
pid=$!
i=0
until "$alir" journal list | grep -q "^TOM: 1 session"; do
  i=$((i + 1)); [ $i -lt 300 ] || fail "the first game of TOM was not written"; sleep 0.1
done
kill -0 $pid 2> /dev/null || fail "the suite ended before it could be killed"
kill -9 $pid
wait $pid 2> /dev/null
pid=""
list=$("$alir" journal list) || fail "the journal does not open after the kill"
echo "$list" | grep -q "^TOM: 1 session, " || fail "TOM's first game is not whole: $list"
echo "$list" | grep -q "^LEA: 2 sessions, " || fail "LEA's sessions are not whole: $list"

# A replay that stops in the middle of a game keeps it as interrupted.
"$alir" --replay "$scripts/stopped.keys" --player zoe > /dev/null 2>&1 || fail "the replay as ZOE failed"
"$alir" journal export --csv - 2> /dev/null | grep -q "^ZOE,.*,word_recall,.*,5,0,0,,,interrompue," ||
  fail "ZOE's stopped game is not kept as interrupted: $("$alir" journal export --csv - 2> /dev/null)"
french "$alir" journal list | grep -q "^  $today 12:00:00  A  L  I  R  5 (MEMOIRE) : niveau 5, justes 0/0, score -, interrompue\$" ||
  fail "ZOE's stopped game in the French list: $(french "$alir" journal list)"

"$alir" journal forget lea > /dev/null 2>&1 && fail "forget without --yes removed LEA"
"$alir" journal list | grep -q "^LEA: 2 sessions" || fail "forget without --yes changed the journal"
"$alir" journal forget lea --yes > /dev/null || fail "forget --yes failed"
"$alir" journal list | grep -q "^LEA" && fail "LEA is still in the journal"
"$alir" journal forget lea --yes > /dev/null 2>&1 && fail "forgetting an unknown player succeeded"
# One name rule: --player Jérôme plays as JEROME, whom forget Jérôme finds.
"$alir" --replay "$scripts/stopped.keys" --player "Jérôme" > /dev/null 2>&1 || fail "the replay as Jérôme failed"
"$alir" journal list | grep -q "^JEROME: 1 session" || fail "--player Jérôme is not JEROME: $("$alir" journal list)"
"$alir" journal forget "Jérôme" --yes > /dev/null || fail "forget Jérôme did not find JEROME"
"$alir" journal list | grep -q "^JEROME" && fail "JEROME is still in the journal"
"$alir" --replay "$scripts/two_games.keys" --player "L=A" > /dev/null 2> "$data/err.txt"
[ $? -eq 2 ] && grep -q -- "--player takes a first name" "$data/err.txt" || fail "a bad --player name was taken"
"$alir" journal export > /dev/null 2>&1
[ $? -eq 2 ] || fail "a wrong journal command line did not end with 2"
echo "journal: two sessions kept and exported, the kill survived, a stopped game kept, LEA and Jérôme forgotten"

#!/bin/sh
# Two devices playing for one class at once, each writing its own results
# file in the class folder's parties/; a device playing while the folder is
# unplugged keeps its sessions and brings its file up to date at the next
# game that can write; the class's export counts each session once.
# Argument: alir.
set -u
export LANGUAGE= LC_ALL=C  # the messages as written, whatever the locale of the machine
alir=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export HOME="$dir/home" USER=alir-test-nobody
mkdir "$dir/home"
class="$dir/CP A"

"$alir" class init "$class" "CP A" > /dev/null || fail "init"
printf 'Léa\nTom\n' > "$class/eleves.txt"
# Child n of QUI JOUE ? plays game 7 at level 5 and is still playing when
# the replay ends: a session kept as interrupted.
game() {
  printf 'until 24 3 "TON NUMERO, OU FLECHES, PUIS ENTREE"\ntype "%s\\r"\nuntil 23 3 ">> ESC QUAND TU AS FINI"\n' "$1"
  printf 'type "7"\nuntil "POUR CONTINUER"\nkey SPACE\nuntil "niveau"\ntype "5\\r"\nuntil 22 3 "2 " 30000\n'
}
play() {  # device, child, [options...]
  device=$1 child=$2
  shift 2
  game "$child" > "$dir/$device.keys"
  XDG_DATA_HOME="$dir/$device" "$alir" "$@" --replay "$dir/$device.keys" 2> "$dir/$device.err" ||
    fail "device $device: $(cat "$dir/$device.err")"
}
sessions() {  # player: the class's sessions of the player, every device's
  "$alir" journal export --class "$class" --csv - 2> "$dir/export.err" | grep -c "^$1,"
}

for device in a b; do
  XDG_DATA_HOME="$dir/$device" "$alir" class use "$class" > /dev/null || fail "use on $device"
  XDG_DATA_HOME="$dir/$device" "$alir" class label "Tablette $device" > /dev/null || fail "label on $device"
done
play a 1 &
first=$!
play b 2
wait $first || exit 1
[ "$(ls "$class/parties" | wc -l)" -eq 2 ] || fail "parties/ holds $(ls "$class/parties")"
ls "$class/parties" | grep -q "^Tablette a-[0-9a-f]*[.]txt$" || fail "no file of device a: $(ls "$class/parties")"
[ "$(sessions LEA)" -eq 1 ] && [ "$(sessions TOM)" -eq 1 ] || fail "the class's export: $(cat "$dir/export.err")"

# Unplugged: device a plays on, its journal keeps the session.
mv "$class" "$dir/away"
play a 1
grep -q "results not written" "$dir/a.err" || fail "device a said nothing of its file: $(cat "$dir/a.err")"
mv "$dir/away" "$class"
[ "$(sessions LEA)" -eq 1 ] || fail "a session written while unplugged"
# Back: the next game writes every session of device a.
play a 2
[ "$(sessions LEA)" -eq 2 ] && [ "$(sessions TOM)" -eq 2 ] || fail "not caught up: LEA $(sessions LEA), TOM $(sessions TOM)"
[ "$(ls "$class/parties" | wc -l)" -eq 2 ] || fail "parties/ holds $(ls "$class/parties")"
echo "class results: two devices at once, one unplugged and caught up"

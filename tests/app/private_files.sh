#!/bin/sh
# What the programs make for the user alone, whatever the umask: the data
# folder (and the folders made above it), the lists motlst installs there,
# a CSV export; a list made with motlst build follows the umask, for anyone
# to use. (The journal's own files: journal_test.)
#   private_files.sh BIN   (the build's bin/ folder)
set -u
export LANGUAGE= LC_ALL=C  # the messages as written, whatever the locale of the machine
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
export HOME=$dir/home XDG_DATA_HOME=$dir/data/xdg
mkdir "$HOME"
printf 'chat\nchien\n' > words.txt
printf 'Le chat / dort / sur le tapis / du salon.\n' > phrases.txt

for mask in 022 000; do
  rm -rf data shared.csv BUILT
  printf 'old\n' > shared.csv
  chmod 644 shared.csv
  # program and arguments | file it makes | mode under umask 022 | under 000
  while IFS='|' read -r command file mode_022 mode_000; do
    # shellcheck disable=SC2086
    (umask $mask && "$bin/"$command > /dev/null 2> err.txt) || fail "$command: $(cat err.txt)"
    got=$(stat -c %a "$file")
    want=$mode_022
    [ $mask = 000 ] && want=$mode_000
    [ "$got" = "$want" ] || fail "umask $mask, $command: $file is $got, not $want"
  done << TABLE
motlst install words.txt|data/xdg/alir/MOTLST|600|600
motlst install words.txt|data/xdg/alir|700|700
motlst install words.txt|data/xdg|700|700
motlst install words.txt|data|700|700
motlst phrases install phrases.txt|data/xdg/alir/PHRASES|600|600
alir journal export --csv out.csv|out.csv|600|600
alir journal export --csv shared.csv|shared.csv|600|600
motlst build words.txt BUILT|BUILT|644|666
TABLE
  rm -f out.csv
done
echo "private files: the user's alone under every umask"

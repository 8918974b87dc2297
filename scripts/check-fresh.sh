#!/bin/sh
# Checks that the README's two commands set up a new machine, each in a
# clean Debian 12 root of its own (debootstrap --variant=minbase, nothing
# else installed) holding a clone of this checkout's committed HEAD:
#   play  scripts/play.sh installs what is missing, builds and installs the
#         suite, and its menu comes up in a window on a virtual display: an
#         F12 screenshot of the window (1600x1200), sampled down to 640x400,
#         must be the PNG a replay of the menu writes, and ESC and O must end
#         the suite with 0; then alir and motlst are found by a new login
#         shell, of root (installed under /usr/local) and of a user who
#         runs play.sh in turn (under ~/.local), whose alir plays with the
#         word list shipped with it;
#   test  .ci/run (scripts/test.sh) installs what is missing, builds and
#         passes every test.
#   scripts/check-fresh.sh [play|test]   (default: both; needs root and debootstrap)
# The clean root is made once and kept, with the packages apt fetches, in
# $ALIR_FRESH_CACHE (default /var/cache/alir-check-fresh); the logs of the
# last run and the screenshot of the window land there too.
set -eu
case ${1:-both} in
  both)
    status=0
    sh "$0" play || status=1
    sh "$0" test || status=1
    exit $status
    ;;
  play | test) mode=$1 ;;
  *) echo "usage: $0 [play|test]" >&2; exit 2 ;;
esac
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
cache=${ALIR_FRESH_CACHE:-/var/cache/alir-check-fresh}
. "$repo/scripts/clean-root.sh"

start=$(date +%s)
elapsed() { s=$(($(date +%s) - start)); printf '%dm%02ds' $((s / 60)) $((s % 60)); }

open_root "fresh-$mode"
mount_dev
head=$(git -C "$repo" rev-parse HEAD)
git -C "$repo" diff --quiet HEAD || echo "note: the changes not committed in $repo are not checked"
# Outside root's home, so that a user can run play.sh there in turn.
git clone -q --no-hardlinks --no-checkout "$(git -C "$repo" rev-parse --path-format=absolute --git-common-dir)" "$root/srv/alir"
git -C "$root/srv/alir" checkout -q --detach "$head"
log=$cache/$mode.log
echo "$mode: $(git -C "$repo" log -1 --format='%h %s' "$head") in a clean Debian 12 (log: $log)"

if [ "$mode" = test ]; then
  in_root sh -c 'cd /srv/alir && CI=true bash .ci/run' > "$log" 2>&1 || {
    tail -n 30 "$log"
    fail ".ci/run in a clean Debian 12, after $(elapsed)"
  }
  tail -n 12 "$log"
  echo "check-fresh test: .ci/run passed in a clean Debian 12 in $(elapsed)"
  exit 0
fi

# The virtual display, and the keys and screenshots, are the check's own
# tools: the suite itself needs none of them.
cat > "$root/tmp/play-check.sh" << 'EOF'
set -u
fail() { echo "FAIL: $*"; exit 1; }
apt-get update -q > /tmp/tools.log 2>&1 &&
  apt-get install -y -q --no-install-recommends xvfb xauth x11-utils xdotool imagemagick >> /tmp/tools.log 2>&1 ||
  fail "installing the check's tools: $(tail -5 /tmp/tools.log)"
number=/tmp/display
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3> $number > /dev/null 2>&1 &
trap "kill $! 2> /dev/null" EXIT
i=0
until [ -s $number ] && DISPLAY=:$(cat $number) xdpyinfo > /dev/null 2>&1; do
  i=$((i + 1)); [ $i -lt 100 ] || fail "no virtual display"; sleep 0.1
done
export DISPLAY=:$(cat $number)

cd /srv/alir
SDL_AUDIODRIVER=dummy scripts/play.sh > /tmp/play.log 2>&1 &
pid=$!
# play.sh installs and builds first (minutes), then becomes alir.
until window=$(xdotool search --pid $pid 2> /dev/null | tail -n 1) && [ -n "$window" ]; do
  kill -0 $pid 2> /dev/null || { wait $pid; fail "play.sh ended with $? and opened no window: $(tail -n 20 /tmp/play.log)"; }
  sleep 1
done
echo "play.sh built the suite and opened its window"
# The first start asks who plays: Enter alone is the guest, whose menu the
# replay shows with --player INVITE.
xdotool key --window "$window" Return
printf 'until 23 3 ">> ESC POUR QUITTER"\nexpect 1 8 " A L I R : JEUX DE LECTURE "\n' > /tmp/menu.keys
(cd build/bin && ./alir --replay /tmp/menu.keys --player INVITE --png /tmp/replay.png) || fail "the replay of the menu"
convert /tmp/replay.png rgb:/tmp/replay.rgb
# F12 saves what the window shows at 1600x1200; sampled down to 640x400
# (the middle pixel of each 2.5x3 block) it is the replay's PNG, pixel for
# pixel. A slow machine may need a moment to draw.
same_as_replay() {
  [ "$(identify -format %wx%h /tmp/window.png)" = 1600x1200 ] || fail "F12 saved a picture of $(identify -format %wx%h /tmp/window.png)"
  convert /tmp/window.png -sample '640x400!' rgb:- | cmp -s - /tmp/replay.rgb
}
tries=0
until [ -s /tmp/window.png ] && same_as_replay; do
  tries=$((tries + 1))
  [ $tries -le 10 ] || fail "the window does not show the menu a replay shows (see window.png)"
  sleep 1
  rm -f "$HOME"/alir-*.png
  xdotool key --window "$window" F12
  i=0
  # With no user-dirs.dirs F12 saves in the home folder.
  until shot=$(ls "$HOME"/alir-*.png 2> /dev/null) && [ -n "$shot" ]; do
    i=$((i + 1)); [ $i -lt 100 ] || fail "F12 saved no screenshot in $HOME"; sleep 0.1
  done
  sleep 0.5
  cp "$shot" /tmp/window.png
done
echo "the window shows the menu, pixel for pixel as its replay"
xdotool key --window "$window" Escape o
i=0
while kill -0 $pid 2> /dev/null; do
  i=$((i + 1)); [ $i -lt 100 ] || fail "the suite did not end on ESC and O"; sleep 0.1
done
wait $pid
status=$?
[ $status -eq 0 ] || fail "the suite ended with $status on ESC and O"
echo "ESC and O ended the suite with 0"

# The teacher's tools, as the README names them, found where play.sh put
# them by a new login shell of the user who ran it: USER FOLDER.
tools_found() {
  for tool in alir motlst; do
    found=$(su -l "$1" -c "command -v $tool") || fail "a new login shell of $1 finds no $tool"
    [ "$found" = "$2/$tool" ] || fail "a new login shell of $1 finds $found, not $2/$tool"
    su -l "$1" -c "$tool --help" > /tmp/help.txt 2>&1 || fail "$tool --help as $1: $(cat /tmp/help.txt)"
  done
  grep -q "^ *motlst install " /tmp/help.txt || fail "motlst --help as $1: $(cat /tmp/help.txt)"
  su -l "$1" -c "alir --help" | grep -q "^usage: alir journal list" || fail "alir --help as $1 names no alir journal"
}
tools_found root /usr/local/bin
echo "root's new login shell finds alir and motlst in /usr/local/bin"
# A user's own install, from the same build.
useradd -m -s /bin/bash teacher
chown -R teacher: /srv/alir
su -l teacher -c "cd /srv/alir && scripts/play.sh --help" > /tmp/play-teacher.log 2>&1 ||
  fail "play.sh as a user: $(tail -n 20 /tmp/play-teacher.log)"
tools_found teacher /home/teacher/.local/bin
printf 'until 23 3 ">> ESC POUR QUITTER"\nexpect 16 3 "LISTE DU JEU"\n' > /tmp/shipped.keys
su -l teacher -c "alir --replay /tmp/shipped.keys" > /tmp/shipped.txt 2>&1 ||
  fail "the user's alir does not play with its shipped list: $(cat /tmp/shipped.txt)"
echo "a user's new login shell finds alir and motlst in ~/.local/bin, and alir its shipped list"
EOF
status=0
in_root sh /tmp/play-check.sh || status=$?
cp "$root/tmp/play.log" "$log" 2> /dev/null || true
cp "$root/tmp/window.png" "$cache/window.png" 2> /dev/null || true
[ $status -eq 0 ] || fail "play.sh in a clean Debian 12, after $(elapsed)"
echo "check-fresh play: the menu came up in a window in a clean Debian 12 in $(elapsed) (screenshot: $cache/window.png)"

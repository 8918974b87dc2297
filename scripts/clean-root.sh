# A clean Debian 12 root to check the project in, for check-deb.sh and
# check-fresh.sh (sourced by them, not run). The caller sets cache: the
# folder that keeps, between runs, the root made once with debootstrap
# (bookworm.tar) and the packages apt fetches (archives/).
#   open_root NAME    a fresh copy of the root in /tmp, removed at exit
#   mount_dev         /dev, /dev/pts and a /dev/shm of its own in the root
#   in_root CMD...    runs CMD in the root as root, in a clean environment
# The root reaches the archive as this machine does: its Debian mirror, its
# apt proxy and certificate settings, its proxy variables, and the extra
# certificate authority named by NODE_EXTRA_CA_CERTS (copied into the root).

fail() { echo "FAIL: $*"; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "needs root (debootstrap, chroot)"
command -v debootstrap > /dev/null || fail "debootstrap is missing: apt-get install debootstrap"

# The first archive of this machine's apt sources whose address ends in /$1.
host_archive() {
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2> /dev/null |
    grep -oE "^(URIs:[[:space:]]*|deb[[:space:]]+(\[[^]]*\][[:space:]]+)?)[^[:space:]]+/$1/?([[:space:]]|\$)" |
    head -n 1 | sed -E 's/^(URIs:|deb)[[:space:]]*(\[[^]]*\][[:space:]]*)?//; s/[[:space:]]*$//; s|/$||'
}
mirror=${ALIR_DEBIAN_MIRROR:-$(host_archive debian)}
[ -n "$mirror" ] || fail "no Debian mirror in /etc/apt: name one in ALIR_DEBIAN_MIRROR"
security=$(host_archive debian-security)
[ -n "$security" ] || security=$mirror-security

mkdir -p "$cache/archives"
if [ ! -s "$cache/bookworm.tar" ]; then
  echo "making a clean Debian 12 root from $mirror (once)"
  rm -rf "$cache/base"
  debootstrap --variant=minbase bookworm "$cache/base" "$mirror" > "$cache/debootstrap.log" 2>&1 ||
    fail "debootstrap: see $cache/debootstrap.log"
  tar -C "$cache/base" -cf "$cache/bookworm.tar.part" . && mv "$cache/bookworm.tar.part" "$cache/bookworm.tar"
  rm -rf "$cache/base"
fi

root=""
mounts="" # last mounted first
mount_in_root() { # mount ARGS... POINT
  for point; do :; done
  mount "$@" && mounts="$point $mounts"
}
close_root() {
  [ -n "$root" ] || return 0
  # What the checks left running in the root (an X server, a browser) would
  # keep its mounts busy.
  left=""
  for p in /proc/[0-9]*; do
    if [ "$(readlink "$p/root" 2> /dev/null)" = "$root" ]; then left="$left ${p#/proc/}"; fi
  done
  if [ -n "$left" ]; then
    kill $left 2> /dev/null || true
    sleep 1
  fi
  for m in $mounts; do
    umount "$m" 2> /dev/null || umount -l "$m" || { echo "left $root: $m is still mounted"; return; }
  done
  rm -rf --one-file-system "$root"
}

open_root() {
  root=$(mktemp -d "/tmp/alir-$1.XXXXXX")
  trap close_root EXIT
  trap 'exit 130' INT TERM HUP
  tar -C "$root" -xf "$cache/bookworm.tar"
  mount_in_root -t proc proc "$root/proc"
  mount_in_root --bind "$cache/archives" "$root/var/cache/apt/archives"
  printf 'deb %s bookworm main\ndeb %s bookworm-updates main\ndeb %s bookworm-security main\n' \
    "$mirror" "$mirror" "$security" > "$root/etc/apt/sources.list"
  # apt's way out (a proxy and its certificates; a mirror of a dated
  # snapshot whose lists are past their date) as this machine has it.
  apt-config dump | grep -E '^Acquire::((https?|ftp)::([^ ]*::)?(Proxy|CaInfo|CaPath|Verify-Peer|Verify-Host)|Check-Valid-Until|Check-Date) ' \
    > "$root/etc/apt/apt.conf.d/90host" || true
  sed -nE 's/^Acquire::.*::Ca(Info|Path) "(.+)";$/\2/p' "$root/etc/apt/apt.conf.d/90host" | while read -r ca; do
    mkdir -p "$root$(dirname "$ca")" && cp -r "$ca" "$root$ca"
  done
  root_env=""
  for v in http_proxy https_proxy ftp_proxy no_proxy HTTP_PROXY HTTPS_PROXY FTP_PROXY NO_PROXY; do
    eval "value=\${$v:-}"
    [ -z "$value" ] || root_env="$root_env $v=$value"
  done
  if [ -n "${NODE_EXTRA_CA_CERTS:-}" ]; then
    mkdir -p "$root/etc/ssl"
    cp "$NODE_EXTRA_CA_CERTS" "$root/etc/ssl/node-extra-ca.pem"
    root_env="$root_env NODE_EXTRA_CA_CERTS=/etc/ssl/node-extra-ca.pem"
  fi
}

mount_dev() {
  mount_in_root --bind /dev "$root/dev"
  mount_in_root --bind /dev/pts "$root/dev/pts"
  mount_in_root -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
}

# shellcheck disable=SC2086 # root_env is a list of NAME=VALUE words
in_root() {
  chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive $root_env "$@"
}

#!/bin/sh
# Installs what is missing, builds, installs the suite and starts it (alir)
# in a window. The suite is installed for the user who runs the script, in
# a folder of its own, ~/.local/lib/alir, with alir and motlst in
# ~/.local/bin (the prefix ~/.local itself would put the shipped word list
# on the user's own list, ~/.local/share/alir/MOTLST), the desktop entry and
# its icon under ~/.local/share; as root, for every user, under /usr/local.
# alir starts in the folder the script was started from, never beside the
# shipped word list, so that the player's own list comes first.
set -e
start=$(pwd)
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"

if [ "$(id -u)" -eq 0 ]; then
  prefix=/usr/local
  bin=$prefix/bin
  manifest=$prefix/share/alir/install_manifest.txt
  cmake --install build --prefix "$prefix" >build/install.log
  cp build/install_manifest.txt "$manifest"
  echo "$manifest" >>"$manifest"
  where="alir est installé pour tous dans $prefix"
  remove="xargs rm -f < $manifest"
else
  prefix=$HOME/.local/lib/alir
  bin=$HOME/.local/bin
  share=${XDG_DATA_HOME:-$HOME/.local/share}
  manifest=$prefix/install_manifest.txt
  cmake --install build --prefix "$prefix" >build/install.log
  mkdir -p "$bin" "$share/applications"
  ln -sf "$prefix/bin/alir" "$prefix/bin/motlst" "$bin/"
  # The desktop starts this alir, whatever its search path.
  sed "s|^Exec=alir|Exec=$bin/alir|" "$prefix/share/applications/alir.desktop" >"$share/applications/alir.desktop"
  {
    echo "$bin/alir"
    echo "$bin/motlst"
    echo "$share/applications/alir.desktop"
  } >"$manifest"
  for icon in "$prefix"/share/icons/hicolor/*/apps/alir.png; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    mkdir -p "$share/icons/hicolor/$size/apps"
    cp "$icon" "$share/icons/hicolor/$size/apps/alir.png"
    echo "$share/icons/hicolor/$size/apps/alir.png" >>"$manifest"
  done
  where="alir est installé pour vous dans $prefix, avec les commandes alir et motlst dans $bin"
  remove="xargs rm -f < $manifest && rm -r $prefix"
fi

cat <<EOF

$where,
et dans le menu des applications (rubriques Éducation et Jeux).
Dans un terminal :
  alir                                   les jeux
  alir journal list                      les joueurs et leurs parties
  alir journal export --csv parties.csv  toutes les parties, pour un tableur
  motlst install mots.txt                votre liste de mots, un mot par ligne
  alir class init DOSSIER "CP A"         une classe dans un dossier partagé (LISEZMOI.txt dit la suite)
  alir --help, motlst --help             toutes les commandes
Si le terminal ne trouve pas alir ou motlst, ouvrez un nouveau terminal ; s'il ne
les trouve toujours pas, fermez votre session et rouvrez-la. En attendant, tapez
le chemin entier : $bin/alir journal list
Les listes de mots et le journal des joueurs de chacun restent dans son ~/.local/share/alir.
Pour désinstaller : $remove

EOF
cd "$start"
exec "$bin/alir" "$@"

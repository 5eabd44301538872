#!/usr/bin/env bash
# On a real X display (run it under xvfb-run -a): the interactive program,
# started on the simulated database server with the demo school, logs in as
# the user would (the super-user's password typed into the login screen),
# then from its "Impression" menu previews a class's result graph and a
# student's radar for a PDF file, pages through each preview and generates
# it through the save dialog. Each PDF must read back the texts of its page
# (pdftotext) and carry the permissions (qpdf --show-encryption). The
# pictures of the previews are kept in the folder given third, if any.
#   apercu_reel.sh <interactif> <serveurbd> [captures]
set -u
programme="$1"
serveurbd="$2"
captures="${3:-}"
for outil in xdotool xwininfo import pdftotext qpdf; do
  command -v "$outil" >/dev/null || { echo "$outil missing"; exit 77; }
done
[ -n "${DISPLAY:-}" ] || { echo "no display"; exit 77; }
[ -x "$serveurbd" ] || { echo "no simulated server at $serveurbd"; exit 1; }

home="$(mktemp -d)"
pid=""
pid_bd=""
fin() {
  [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  [ -n "$pid_bd" ] && kill -TERM "$pid_bd" 2>/dev/null && wait "$pid_bd" 2>/dev/null
  rm -rf "$home"
}
trap fin EXIT
echec() {
  echo "$1"
  xwininfo -root -tree | grep '"'
  echo "--- program output"
  cat "$home/sortie"
  exit 1
}

# The windows without a window manager: found by title, clicked at a point of their own.
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
attendre() {
  for _ in $(seq 1 "${2:-60}"); do
    [ -n "$(visible "$1")" ] && return 0
    sleep 0.5
  done
  echec "no window \"$1\""
}
partie() {
  for _ in $(seq 1 "${2:-60}"); do
    [ -z "$(visible "$1")" ] && return 0
    sleep 0.5
  done
  return 1
}
taille() { xwininfo -id "$1" | sed -n "s/.*$2: *//p"; }
cliquer() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

port=$((20000 + RANDOM % 12000))
. "$(dirname "$0")/serveurbd_essai.sh"
demarrer_serveurbd "$serveurbd"
mdp="$(cat "$(sed -n 's/^mot de passe du superviseur : //p' "$home/serveurbd.journal")")"
HOME="$home" XDG_DATA_HOME= XDG_CONFIG_HOME= QT_QPA_PLATFORM=xcb \
  "$programme" -donnees "$home/donnees" 127.0.0.1 "$port_bd" >"$home/sortie" 2>&1 &
pid=$!

# The login screen: the password field, then "Valider".
attendre "Connexion au serveur de donn" 120
sleep 1
login="$(visible "Connexion au serveur de donn")"
cliquer "$login" 150 60
sleep 0.3
xdotool type --delay 40 "$mdp"
sleep 0.3
cliquer "$login" 100 139
partie "Connexion au serveur de donn" 120 || echec "the login screen stays"
sleep 3

# apercu <key of the menu command> <title of the choice> <PDF name pattern> <texts expected...>
apercu() {
  local touche="$1" choix="$2" motif="$3"
  shift 3
  local principale
  principale="$(visible "Velmare .net")"
  xdotool windowfocus --sync "$principale"
  xdotool key alt+i
  sleep 1
  xdotool key "$touche"
  # Every command of the window asks the super-user's login first.
  attendre "Connexion de l'administrateur" 20
  sleep 0.5
  xdotool type --delay 40 "$mdp"
  sleep 0.3
  for _ in 1 2 3; do
    xdotool key Return
    partie "Connexion de l'administrateur" 6 && break
  done
  attendre "$choix" 40
  sleep 1
  local c
  c="$(visible "$choix")"
  cliquer "$c" $(($(taille "$c" Width) - 137)) $(($(taille "$c" Height) - 24))
  attendre "Aper" 120
  sleep 2
  local p
  p="$(visible "Aper")"
  xdotool windowfocus --sync "$p"
  xdotool key Next
  sleep 0.5
  xdotool key Prior
  sleep 1
  [ -n "$captures" ] && import -window root "$captures/apercu-$touche.png"
  cliquer "$p" $(($(taille "$p" Width) - 173)) 45
  attendre "Enregistrer les fichiers" 40
  sleep 1
  local e
  e="$(visible "Enregistrer les fichiers")"
  cliquer "$e" $(($(taille "$e" Width) - 52)) $(($(taille "$e" Height) - 54))
  partie "Aper" 60 || echec "the preview stays after generating"
  local f
  f="$(ls "$home"/Documents/PDF/$motif 2>/dev/null | head -1)"
  [ -s "$f" ] || echec "no PDF $motif"
  local texte droits
  texte="$(pdftotext "$f" -)"
  for t in "$@"; do
    grep -qF "$t" <<<"$texte" || { echo "$texte"; echec "$f lacks \"$t\""; }
  done
  droits="$(qpdf --show-encryption "$f")"
  for d in "extract for any purpose: not allowed" "modify other: not allowed" "print high resolution: allowed"; do
    grep -qF "$d" <<<"$droits" || { echo "$droits"; echec "$f: not \"$d\""; }
  done
  echo "$(basename "$f"): $(grep -c . <<<"$texte") lines of text, permissions applied"
}

apercu d "Graphe des r" "Graphe_*.pdf" "Résultats" "Page 1"
apercu f "Graphe en radar" "Radar_*.pdf" "Résultats" "Page 1" "MATHEMATIQUES"
exit 0

#!/usr/bin/env bash
# On a real X display (run it under xvfb-run -a): started on a settings file
# it cannot read, the interactive program puts the file aside and tells its
# user in a waiting screen titled with its name, at least 590 pixels wide;
# Return on the screen's close button closes it, and the program goes on to
# serve the site on the defaults.
#   message_parametres.sh <interactif>
set -u
programme="$1"
command -v xwininfo >/dev/null || { echo "xwininfo missing"; exit 77; }
command -v xdotool >/dev/null || { echo "xdotool missing"; exit 77; }
command -v curl >/dev/null || { echo "curl missing"; exit 77; }
[ -n "${DISPLAY:-}" ] || { echo "no display"; exit 77; }

home="$(mktemp -d)"
pid=""
fin() {
  [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$home"
}
trap fin EXIT
mkdir -p "$home/.config/quorvel"
echo '<CONFIGURATION><PARAMETRESPUBLICATION>' >"$home/.config/quorvel/serveurhttp.xcfg"
HOME="$home" XDG_DATA_HOME= XDG_CONFIG_HOME= QT_QPA_PLATFORM=xcb \
  "$programme" -donnees "$home/donnees" >"$home/sortie" 2>&1 &
pid=$!

# The waiting screen: the shown window titled with the program's name.
fenetre=""
for _ in $(seq 1 60); do
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || { echo "the program ended"; cat "$home/sortie"; exit 1; }
  for id in $(xwininfo -root -tree | grep '"Velmare .net Serveur HTTP"' | awk '{print $1}'); do
    xwininfo -id "$id" | grep -q IsViewable && { fenetre="$id"; break; }
  done
  [ -n "$fenetre" ] && break
done
[ -n "$fenetre" ] || { echo "no waiting screen"; xwininfo -root -tree | grep '"'; cat "$home/sortie"; exit 1; }
largeur="$(xwininfo -id "$fenetre" | sed -n 's/^ *Width: //p')"
hauteur="$(xwininfo -id "$fenetre" | sed -n 's/^ *Height: //p')"
echo "waiting screen ${largeur}x${hauteur}"
[ "$largeur" -ge 590 ] && [ "$hauteur" -ge 351 ] || { echo "too small for its trace"; exit 2; }
ls "$home/.config/quorvel" | grep -q '^serveurhttp.xcfg.invalide-' || { echo "the file was not put aside"; exit 2; }
trace() { cat "$home"/donnees/Journaux/*/*TraceApplication.txt 2>/dev/null; }
trace | grep -q '\[Message\] Param.*illisible' || { echo "no message in the trace"; trace; exit 2; }

# Return closes it; then the program serves the site.
sleep 0.5
xdotool windowactivate --sync "$fenetre" 2>/dev/null || xdotool windowfocus --sync "$fenetre"
xdotool key Return
url=""
for _ in $(seq 1 60); do
  sleep 0.5
  url="$(grep -o 'http://127\.0\.0\.1:[0-9]*/' "$home/sortie" | head -1)"
  if [ -n "$url" ] && ! xwininfo -id "$fenetre" 2>/dev/null | grep -q IsViewable; then break; fi
  url=""
done
[ -n "$url" ] || { echo "the waiting screen stayed"; cat "$home/sortie"; exit 1; }
code="$(curl -s -o /dev/null -w '%{http_code}' --max-time 20 "$url")"
[ "$code" = 200 ] || { echo "GET $url: $code"; exit 1; }
echo "message shown and closed, then served $url"

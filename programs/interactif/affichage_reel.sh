#!/usr/bin/env bash
# On a real X display (run it under xvfb-run -a): the interactive program
# shows its main window, 800 x 585, with skin 0's title-band colour across
# its top, while it connects to the server given on its command line (here
# one that accepts and never answers); without a server it shows the server
# choice screen, 770 x 600, in its place. The window is found as what
# changed on the screen once the program runs; the captures are kept at the
# paths given second and third, if any.
# With QUORVEL_SERVEURBD naming the simulated database server, the program
# is then started again on it (address and port as its two arguments) and
# must show the login screen, 233 pixels wide, found by its title; its
# picture is kept at QUORVEL_CAPTURE_LOGIN, if set. Then, with keys only,
# the user's road on it: Return logs in; the administrator's login, centred
# on the main window, takes one Return and the base is published, its
# files fetched into the data folder and nothing written beside the
# program; the server stopped, the main window gives way to the server choice screen and
# the site stops answering; the server started again is found by the
# discovery, chosen with the keys, and the program logs in anew.
#   affichage_reel.sh <interactif> [capture.png] [capture-choix.png]
set -u
programme="$1"
capture="${2:-}"
capture_choix="${3:-}"
command -v import >/dev/null || { echo "imagemagick missing"; exit 77; }
command -v python3 >/dev/null || { echo "python3 missing"; exit 77; }
[ -n "${DISPLAY:-}" ] || { echo "no display"; exit 77; }

home="$(mktemp -d)"
pid=""
muet=""
fin() {
  [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  [ -n "$muet" ] && kill "$muet" 2>/dev/null
  [ -n "${pid_bd:-}" ] && kill -TERM "$pid_bd" 2>/dev/null && wait "$pid_bd" 2>/dev/null
  rm -rf "$home"
}
trap fin EXIT

# Its own port, below the kernel's ephemeral range.
port=$((20000 + RANDOM % 12000))
mkdir -p "$home/.config/quorvel"
cat >"$home/.config/quorvel/serveurhttp.xcfg" <<XML
<?xml version="1.0"?>
<CONFIGURATION><PARAMETRESPUBLICATION><PORT>$port</PORT></PARAMETRESPUBLICATION></CONFIGURATION>
XML

# Skin 0 is "Fraise": its dark colour, CC2525, fills the title band.
analyse='
import sys
def lire(chemin):
    d = open(chemin, "rb").read()
    champs, i = [], 0
    while len(champs) < 4:
        while d[i:i+1].isspace(): i += 1
        if d[i:i+1] == b"#":
            while d[i:i+1] != b"\n": i += 1
            continue
        j = i
        while not d[j:j+1].isspace(): j += 1
        champs.append(d[i:j]); i = j
    return int(champs[1]), int(champs[2]), d[i+1:]
l, h, avant = lire(sys.argv[1])
l2, h2, apres = lire(sys.argv[2])
if (l, h) != (l2, h2): sys.exit("screen size changed")
xs, ys = [], []
for y in range(h):
    ligne = slice(3 * l * y, 3 * l * (y + 1))
    if avant[ligne] == apres[ligne]: continue
    a, b = avant[ligne], apres[ligne]
    for x in range(l):
        if a[3*x:3*x+3] != b[3*x:3*x+3]:
            xs.append(x); ys.append(y)
if not xs: sys.exit("no window yet")
x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
taille = (x1 - x0 + 1, y1 - y0 + 1)
def proche(p, c): return all(abs(p[k] - c[k]) <= 6 for k in range(3))
bande = None
for y in range(y0, min(y0 + 80, y1)):
    n = sum(proche(apres[3*(l*y+x):3*(l*y+x)+3], (0xCC, 0x25, 0x25)) for x in range(x0, x1 + 1))
    if n >= 0.9 * taille[0]:
        bande = y; break
print("window %dx%d at (%d, %d), title band from row %s" % (taille[0], taille[1], x0, y0, bande))
attendu = (int(sys.argv[3]), int(sys.argv[4]))
sys.exit(0 if taille == attendu and (bande is not None or sys.argv[5] == "0") else 2)
'
# essai <width> <height> <title band 1|0> <capture> [program arguments]
essai() {
  local largeur="$1" hauteur="$2" bande="$3" copie="$4"
  shift 4
  import -window root "$home/avant.png" || { echo "no capture of the screen"; return 1; }
  HOME="$home" XDG_DATA_HOME= XDG_CONFIG_HOME= QT_QPA_PLATFORM=xcb \
    "$programme" -donnees "$home/donnees" "$@" >"$home/sortie" 2>&1 &
  pid=$!
  local resultat=1
  for _ in $(seq 1 120); do
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || { echo "the program ended"; cat "$home/sortie"; pid=""; return 1; }
    import -window root "$home/apres.png" || continue
    convert "$home/avant.png" "$home/avant.ppm" && convert "$home/apres.png" "$home/apres.ppm" || continue
    if python3 -c "$analyse" "$home/avant.ppm" "$home/apres.ppm" "$largeur" "$hauteur" "$bande" >"$home/analyse" 2>&1; then
      resultat=0
      break
    fi
  done
  cat "$home/analyse"
  [ -n "$copie" ] && cp "$home/apres.png" "$copie"
  [ "$resultat" = 0 ] || { echo "--- program output"; cat "$home/sortie"; }
  kill -TERM "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  pid=""
  return $resultat
}

# A server that accepts and stays silent: the link keeps connecting.
port_lien=$((32000 + RANDOM % 8000))
python3 -c '
import socket, sys, time
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("127.0.0.1", int(sys.argv[1])))
s.listen(8)
gardees = []
while True:
    gardees.append(s.accept())
' "$port_lien" &
muet=$!
essai 800 585 1 "$capture" 127.0.0.1 "$port_lien" || exit 1
essai 770 600 0 "$capture_choix" || exit 1
[ -n "${QUORVEL_SERVEURBD:-}" ] || exit 0

# The login screen, once the connection to the simulated server is ready.
[ -x "$QUORVEL_SERVEURBD" ] || { echo "no simulated server at $QUORVEL_SERVEURBD (build serveurbd)"; exit 1; }
command -v xwininfo >/dev/null || { echo "xwininfo missing"; exit 77; }
. "$(dirname "$0")/serveurbd_essai.sh"
demarrer_serveurbd "$QUORVEL_SERVEURBD"
# What lies beside the program, which it never writes.
dossier_programme="$(dirname "$(readlink -f "$programme")")"
find "$dossier_programme" | sort >"$home/programme.avant"
HOME="$home" XDG_DATA_HOME= XDG_CONFIG_HOME= QT_QPA_PLATFORM=xcb \
  "$programme" -donnees "$home/donnees" 127.0.0.1 "$port_bd" >"$home/sortie" 2>&1 &
pid=$!
geometrie=""
for _ in $(seq 1 120); do
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || { echo "the program ended"; cat "$home/sortie"; exit 1; }
  # One line per window: id "title": (class)  WxH+x+y  +X+Y (X, Y on the screen).
  ligne="$(xwininfo -root -tree | grep '"Connexion au serveur de donn' | head -1)"
  [ -n "$ligne" ] || continue
  geometrie="$(echo "$ligne" | grep -o '[0-9]*x[0-9]*+-\?[0-9]*+-\?[0-9]*  *+-\?[0-9]*+-\?[0-9]*' | head -1)"
  [ -n "$geometrie" ] && break
done
[ -n "$geometrie" ] || { echo "no login screen"; xwininfo -root -tree | grep '"' ; cat "$home/sortie"; exit 1; }
taille="${geometrie%%+*}"
ecran="$(echo "$geometrie" | awk '{print $2}')"
largeur="${taille%x*}"
hauteur="${taille#*x}"
echo "login screen ${taille} at ${ecran}"
# Its first paint, then its picture.
sleep 1
if [ -n "${QUORVEL_CAPTURE_LOGIN:-}" ]; then
  import -window root -crop "${taille}${ecran}" +repage "$QUORVEL_CAPTURE_LOGIN" || { echo "no capture of the login screen"; exit 1; }
fi
[ "$largeur" = 233 ] && [ "$hauteur" -gt 139 ] || { echo "the login screen is ${taille}, not 233 wide over a 139 client area"; exit 2; }

# Then the user's road with keys only, as xdotool types them: the login, the
# publication behind the administrator's login, the link lost with the
# server stopped, the server found again and the program logged in anew.
command -v xdotool >/dev/null || { echo "xdotool missing"; exit 77; }
motdepasse="$(cat "$(sed -n 's/^mot de passe du superviseur : //p' "$home/serveurbd.journal")")"
trace() { cat "$home"/donnees/Journaux/*/*TraceApplication.txt 2>/dev/null; }
# The id of the shown window whose line in the tree matches $1, if any.
montree() {
  local id
  for id in $(xwininfo -root -tree | grep -- "$1" | awk '{print $1}'); do
    xwininfo -id "$id" | grep -q IsViewable && { echo "$id"; return 0; }
  done
  return 1
}
# attendre <what> <command...>: up to 30 s for the command to succeed.
attendre() {
  local quoi="$1"
  shift
  for _ in $(seq 1 60); do
    "$@" >/dev/null 2>&1 && return 0
    kill -0 "$pid" 2>/dev/null || { echo "the program ended waiting for: $quoi"; cat "$home/sortie"; exit 1; }
    sleep 0.5
  done
  echo "not reached: $quoi (the site answers $(code_http))"
  xwininfo -root -tree | grep '"'
  trace | tail -20
  exit 2
}
nombre() { trace | grep -c -- "$1"; }
dans_trace() { trace | grep -q -- "$1"; }
cachee() { ! montree "$1" >/dev/null; }
plus_de() { [ "$(nombre "$1")" -gt "$2" ]; }
code_http() { curl --noproxy '*' -s -m 2 -o /dev/null -w '%{http_code}' "http://127.0.0.1:$port/${1:-}"; }
repond() { [ "$(code_http)" = 200 ]; }
en_edition=$(nombre 'EPS_EnEdition)')
# The password field has the focus: Return moves to Valider, Return again validates.
xdotool type --delay 15 "$motdepasse"
xdotool key Return
xdotool key Return
attendre "logged in, the base loaded" plus_de 'EPS_EnEdition)' "$en_edition"
attendre "the login screen hidden" cachee 'Connexion au serveur de donn'
echo "logged in with Return"
# The main window takes the keys (the window manager's part, without one here);
# its one control that takes the focus is the publication button.
principale="$(montree '800x585')" || { echo "no main window"; exit 2; }
xdotool windowfocus --sync "$principale"
xdotool key Tab
xdotool key Return
attendre "the administrator's login" montree "Connexion de l'administrateur"
admin="$(montree "Connexion de l'administrateur")"
geo_admin="$(xwininfo -id "$admin" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{l=$2} /Height:/{h=$2} END{print x, y, l, h}')"
geo_princ="$(xwininfo -id "$principale" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} /Width:/{l=$2} /Height:/{h=$2} END{print x, y, l, h}')"
python3 -c '
import sys
x, y, l, h = map(int, sys.argv[1].split()); X, Y, L, H = map(int, sys.argv[2].split())
dx, dy = abs(x + l / 2 - (X + L / 2)), abs(y + h / 2 - (Y + H / 2))
print("administrator login %dx%d, %d and %d pixels off the main window centre" % (l, h, dx, dy))
sys.exit(0 if dx <= 1 and dy <= 1 else 1)' "$geo_admin" "$geo_princ" || exit 2
xdotool type --delay 15 "$motdepasse"
xdotool key Return
attendre "the base published" dans_trace 'marrage manuel de la publication'
attendre "the administrator's login closed" cachee "Connexion de l'administrateur"
attendre "the published site answering" repond
echo "published after one Return in the administrator's login"
# The demo's category pictures and school documents come into the data
# folder's web root; the program's own folder is left as it was.
fichiers_dans() { find "$home/donnees/wwwroot/$1" -type f 2>/dev/null | grep -q .; }
attendre "the category pictures in the data folder" fichiers_dans InternetCategorie
attendre "the school documents in the data folder" fichiers_dans DocJointEtablissement
find "$dossier_programme" | sort >"$home/programme.apres"
diff "$home/programme.avant" "$home/programme.apres" || { echo "written beside the program"; exit 2; }
echo "the published files in the data folder, none beside the program"

# The server stops: the site goes down, the main window gives way to the
# server choice screen.
kill -TERM "$pid_bd"
wait "$pid_bd" 2>/dev/null
pid_bd=""
attendre "the link lost" dans_trace 'EPS_DeconnecteDuServeur -> EPS_EnRechercheServeurs'
attendre "the server choice screen" montree '770x600'
attendre "the main window hidden" cachee '800x585'
trace | grep -q 'TAdminGestionPublicationServeurHttp.Arreter' || { echo "the publication still reads as running"; exit 2; }
! repond || { echo "the site still answers"; exit 2; }
echo "link lost: the server choice screen shown, the site down"

# The server again, answering the discovery on the client's port: chosen
# from the list with the keys, and the login anew.
if ! python3 -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("0.0.0.0", 55000))' 2>/dev/null; then
  echo "the discovery's port 55000 is taken: the reconnection is not tried"
  exit 77
fi
"$QUORVEL_SERVEURBD" --dossier "$home/serveurbd" --port "$port_bd" --udp 55000 </dev/null >"$home/serveurbd.journal" 2>&1 &
pid_bd=$!
attendre "the simulated server again" grep -q '^TCP ' "$home/serveurbd.journal"
choix="$(montree '770x600')"
xdotool windowfocus --sync "$choix"
# The focus is on the discovered servers: Down selects the first row once
# the discovery has found it (a few rounds), then four tabs reach "Se connecter".
for _ in $(seq 1 16); do
  sleep 0.5
  xdotool key Down
done
xdotool key Tab Tab Tab Tab
xdotool key space
attendre "the login screen again" montree 'Connexion au serveur de donn'
xdotool windowfocus --sync "$(montree 'Connexion au serveur de donn')"
xdotool type --delay 15 "$motdepasse"
xdotool key Return
xdotool key Return
attendre "logged in again" plus_de 'EPS_EnEdition)' "$((en_edition + 1))"
attendre "the main window back" montree '800x585'
echo "reconnected"
exit 0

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
# picture is kept at QUORVEL_CAPTURE_LOGIN, if set.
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
exit 0

#!/usr/bin/env bash
# On a real X display (run it under xvfb-run -a): the interactive program
# shows its main window, 800 x 585, with skin 0's title-band colour across
# its top. The window is found as what changed on the screen once the
# program runs; the capture is kept at the path given second, if any.
#   affichage_reel.sh <interactif> [capture.png]
set -u
programme="$1"
capture="${2:-}"
command -v import >/dev/null || { echo "imagemagick missing"; exit 77; }
command -v python3 >/dev/null || { echo "python3 missing"; exit 77; }
[ -n "${DISPLAY:-}" ] || { echo "no display"; exit 77; }

home="$(mktemp -d)"
pid=""
fin() {
  [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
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
import -window root "$home/avant.png" || { echo "no capture of the screen"; exit 1; }
HOME="$home" XDG_DATA_HOME= XDG_CONFIG_HOME= QT_QPA_PLATFORM=xcb \
  "$programme" -donnees "$home/donnees" >"$home/sortie" 2>&1 &
pid=$!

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
sys.exit(0 if taille == (800, 585) and bande is not None else 2)
'
resultat=1
for _ in $(seq 1 120); do
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || { echo "the program ended"; cat "$home/sortie"; exit 1; }
  import -window root "$home/apres.png" || continue
  convert "$home/avant.png" "$home/avant.ppm" && convert "$home/apres.png" "$home/apres.ppm" || continue
  if python3 -c "$analyse" "$home/avant.ppm" "$home/apres.ppm" >"$home/analyse" 2>&1; then
    resultat=0
    break
  fi
done
cat "$home/analyse"
[ -n "$capture" ] && cp "$home/apres.png" "$capture"
[ "$resultat" = 0 ] || { echo "--- program output"; cat "$home/sortie"; }
exit $resultat

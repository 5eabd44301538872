#!/bin/bash
# Instructions the server spends per request, counted by callgrind: the bench
# server answers N keep-alive GETs of one client, then 2N, and the difference
# is divided by N, so start-up and shut-down drop out. Unlike requests per
# second it holds on a busy machine. Cases: a 1 KiB static file, the same
# with gzip asked (below the compression threshold: served as is) and the
# small dynamic page.
#   bench/http/instructions_requete.sh [BUILD_DIR] [N]
# Environment: CALLGRIND_SORTIE=DIR keeps the callgrind files (for
# callgrind_annotate); PAUSE_MS (2) is the client's pause before each next
# request, so that every request finds the server waiting: without it, whether
# the next request is already there when the server reads again depends on
# timing, and the count of one binary moved by several percent between runs.
# Not run in CI.
set -euo pipefail

BUILD=${1:-build}
N=${2:-2000}
BANC="$BUILD/tools/serveurhttp_banc"
[ -x "$BANC" ] || { echo "missing $BANC (build target serveurhttp_banc)" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }

TRAVAIL=$(mktemp -d)
PID_BANC=""
nettoyer() {
  [ -n "$PID_BANC" ] && kill "$PID_BANC" 2>/dev/null && wait "$PID_BANC" 2>/dev/null || true
  rm -rf "$TRAVAIL"
}
trap nettoyer EXIT

mkdir -p "$TRAVAIL/www"
python3 - "$TRAVAIL/www" <<'EOF'
import sys
s, i = "", 0
while len(s) < 1024:
    s += "<p class=\"ligne\">Eleve %05d : moyenne %d,%d sur 20</p>\n" % (i, i % 20, i % 10)
    i += 1
open(sys.argv[1] + "/petit.html", "w").write(s[:1024])
EOF

# Sends n GETs on one keep-alive connection, each after the previous answer
# and a pause.
cat > "$TRAVAIL/client.py" <<'EOF'
import socket, sys, time
port, chemin, n = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])
entete = sys.argv[4] + "\r\n" if len(sys.argv) > 4 and sys.argv[4] else ""
pause = float(sys.argv[5]) / 1000
req = ("GET %s HTTP/1.1\r\nHost: 127.0.0.1:%d\r\n%s\r\n" % (chemin, port, entete)).encode()
s = socket.create_connection(("127.0.0.1", port))
tampon = b""
for _ in range(n):
    time.sleep(pause)
    s.sendall(req)
    while True:
        fin = tampon.find(b"\r\n\r\n")
        if fin >= 0:
            tete = tampon[:fin].decode("latin-1").lower()
            longueur = int(tete.split("content-length:")[1].split("\r\n")[0])
            if len(tampon) >= fin + 4 + longueur:
                assert tete.startswith("http/1.1 200"), tete
                tampon = tampon[fin + 4 + longueur:]
                break
        d = s.recv(65536)
        if not d:
            sys.exit("connection closed")
        tampon += d
s.close()
EOF

# Instructions of one server run answering n requests of a case.
compter() {  # n path header
  local sortie="$TRAVAIL/callgrind.$1.$(echo "$2$3" | md5sum | cut -c1-8)"
  # A port file of its own: the background shell truncates its output only
  # once it runs, so a file shared with the last run could still show that
  # run's port, then nothing.
  local fichier_port="$sortie.port"
  rm -f "$fichier_port"
  valgrind --tool=callgrind --callgrind-out-file="$sortie" "$BANC" --port 0 --racine "$TRAVAIL/www" \
    > "$fichier_port" 2> "$TRAVAIL/valgrind.log" &
  PID_BANC=$!
  # valgrind starts slowly on a busy machine: wait up to two minutes for a
  # whole line with the port, and stop rather than print a count of a run
  # that never served.
  local port=""
  for _ in $(seq 1200); do
    port=$(head -1 "$fichier_port" 2>/dev/null || true)
    [[ "$port" =~ ^[0-9]+$ ]] && break
    sleep 0.1
  done
  [[ "$port" =~ ^[0-9]+$ ]] || { echo "the server under valgrind gave no port" >&2; kill "$PID_BANC"; exit 1; }
  python3 "$TRAVAIL/client.py" "$port" "$2" "$1" "$3" "${PAUSE_MS:-2}" || { kill "$PID_BANC"; exit 1; }
  kill -TERM "$PID_BANC"
  wait "$PID_BANC" || true
  PID_BANC=""
  [ -n "${CALLGRIND_SORTIE:-}" ] && mkdir -p "$CALLGRIND_SORTIE" && cp "$sortie" "$CALLGRIND_SORTIE/"
  awk '/^summary:/ {print $2}' "$sortie"
}

printf "%-22s %14s\n" "case" "instr/request"
for cas in "statique 1 KiB|/petit.html|" "statique 1 KiB gzip|/petit.html|Accept-Encoding: gzip" "dynamique|/dynamique?nom=x|"; do
  IFS='|' read -r nom chemin entete <<< "$cas"
  a=$(compter "$N" "$chemin" "$entete")
  b=$(compter $((2 * N)) "$chemin" "$entete")
  awk -v n="$nom" -v a="$a" -v b="$b" -v r="$N" 'BEGIN { printf "%-22s %14.0f\n", n, (b - a) / r }'
done

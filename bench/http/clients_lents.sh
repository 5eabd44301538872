#!/bin/bash
# Memory of our HTTP server under slow clients on loopback: CLIENTS
# connections each trickle a request header, one byte every half second, for
# DUREE_S seconds, while the server's resident memory is sampled. Prints the
# resident memory before, at its highest, and after the clients left.
#   bench/http/clients_lents.sh [BUILD_DIR] [CLIENTS] [DUREE_S]
# Not run in CI.
set -euo pipefail

BUILD=${1:-build}
CLIENTS=${2:-500}
DUREE=${3:-10}
BANC="$BUILD/tools/serveurhttp_banc"
[ -x "$BANC" ] || { echo "missing $BANC (build target serveurhttp_banc)" >&2; exit 1; }
TRAVAIL=$(mktemp -d)
PID_BANC=""
nettoyer() {
  [ -n "$PID_BANC" ] && kill "$PID_BANC" 2>/dev/null && wait "$PID_BANC" 2>/dev/null || true
  rm -rf "$TRAVAIL"
}
trap nettoyer EXIT
mkdir -p "$TRAVAIL/www"
echo "<p>bonjour</p>" > "$TRAVAIL/www/index.html"
"$BANC" --port 0 --racine "$TRAVAIL/www" > "$TRAVAIL/port" &
PID_BANC=$!
for _ in $(seq 100); do [ -s "$TRAVAIL/port" ] && break; sleep 0.1; done
PORT=$(head -1 "$TRAVAIL/port")
python3 - "$PORT" "$CLIENTS" "$DUREE" "$PID_BANC" <<'PY'
import socket, sys, time
port, n, duree, pid = int(sys.argv[1]), int(sys.argv[2]), float(sys.argv[3]), sys.argv[4]
def rss_kib():
    for l in open(f"/proc/{pid}/status"):
        if l.startswith("VmRSS:"):
            return int(l.split()[1])
    return 0
avant = rss_kib()
clients = []
for _ in range(n):
    s = socket.create_connection(("127.0.0.1", port), timeout=5)
    s.setblocking(False)
    clients.append(s)
requete = b"GET / HTTP/1.1\r\nHost: x\r\nX-Lent: " + b"a" * 100000
pos, maxi, fin = 0, avant, time.time() + duree
while time.time() < fin and pos < len(requete):
    for s in clients:
        try:
            s.send(requete[pos:pos + 1])
        except OSError:
            pass
    pos += 1
    maxi = max(maxi, rss_kib())
    time.sleep(0.5)
for s in clients:
    s.close()
time.sleep(1)
apres = rss_kib()
print(f"{n} slow clients for {duree:.0f} s: resident memory {avant/1024:.1f} MiB before, "
      f"{maxi/1024:.1f} MiB at most, {apres/1024:.1f} MiB after")
PY

#!/bin/bash
# Memory and deadlines of the simulated database server under peers that
# never log in, on loopback. Four rounds, each of PAIRS peers (the cap round
# of NON_LOGUES + 10):
#   1. each announces an enciphered 200 MiB frame and sends its payload, in
#      1 MiB writes, up to 1 MiB short of the end (or until the server closes);
#   2. each starts a frame within the limit before login and stops halfway:
#      closed at the frame deadline;
#   3. each stays silent: closed at the login deadline;
#   4. NON_LOGUES + 10 silent peers at once: the excess is closed at once.
# Prints, per round, the bytes the peers got written and when they were
# closed, then the server's resident memory before the rounds and its peak
# during them (VmHWM, reset before the rounds through clear_refs).
#   bench/lien/trames_non_identifiees.sh [BUILD_DIR] [PAIRS] [DELAI_TRAME_MS] [DELAI_LOGIN_MS] [NON_LOGUES]
# Not run in CI.
set -euo pipefail

BUILD=${1:-build}
PAIRS=${2:-3}
DELAI_TRAME=${3:-2000}
DELAI_LOGIN=${4:-4000}
NON_LOGUES=${5:-64}
SERVEUR="$BUILD/tools/serveurbd"
[ -x "$SERVEUR" ] || { echo "missing $SERVEUR (build target serveurbd)" >&2; exit 1; }
TRAVAIL=$(mktemp -d)
PID_SERVEUR=""
nettoyer() {
  [ -n "$PID_SERVEUR" ] && kill "$PID_SERVEUR" 2>/dev/null && wait "$PID_SERVEUR" 2>/dev/null || true
  rm -rf "$TRAVAIL"
}
trap nettoyer EXIT
"$SERVEUR" --dossier "$TRAVAIL/serveur" --port 0 --udp 0 --delai-trame "$DELAI_TRAME" \
  --delai-login "$DELAI_LOGIN" --non-logues "$NON_LOGUES" < /dev/null > "$TRAVAIL/sortie" 2> "$TRAVAIL/journal" &
PID_SERVEUR=$!
for _ in $(seq 600); do grep -q '^TCP ' "$TRAVAIL/sortie" 2>/dev/null && break; sleep 0.1; done
PORT=$(sed -n 's/^TCP \([0-9]*\),.*/\1/p' "$TRAVAIL/sortie")
[ -n "$PORT" ] || { echo "the server did not start:" >&2; cat "$TRAVAIL/journal" >&2; exit 1; }
python3 - "$PORT" "$PID_SERVEUR" "$PAIRS" "$DELAI_TRAME" "$DELAI_LOGIN" "$NON_LOGUES" <<'PY'
import select, socket, struct, sys, time
port, pid, pairs = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])
delai_trame, delai_login, non_logues = int(sys.argv[4]) / 1000, int(sys.argv[5]) / 1000, int(sys.argv[6])
MIB = 1 << 20
ANNONCE = 200 * MIB

def statut(cle):
    for l in open(f"/proc/{pid}/status"):
        if l.startswith(cle + ":"):
            return int(l.split()[1])
    return 0

def entete(n, total=None, clair=None):
    # Frame header (version 1, enciphered), then the cipher's first 40 bytes.
    total = n if total is None else total
    clair = n - 56 if clair is None else clair
    return bytes([1, 2]) + struct.pack("<I", n) + b"\x11" * 32 + struct.pack("<II", total, clair)

def connecter():
    s = socket.create_connection(("127.0.0.1", port), timeout=10)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_SNDBUF, 4 * MIB)
    return s

def attendre_fermeture(socks, limite):
    # Seconds from now until each socket reads end-of-stream (None: still open).
    debut, fin = time.monotonic(), {}
    ouverts = list(socks)
    while ouverts and time.monotonic() - debut < limite:
        prets, _, _ = select.select(ouverts, [], [], 0.05)
        for s in prets:
            try:
                d = s.recv(65536)
            except OSError:
                d = b""
            if not d:
                fin[s] = time.monotonic() - debut
                ouverts.remove(s)
    return [fin.get(s) for s in socks]

def texte(durees):
    return ", ".join("ouverte" if d is None else f"{d:.2f} s" for d in durees)

demarrage = statut("VmHWM")
open(f"/proc/{pid}/clear_refs", "w").write("5")
avant = statut("VmRSS")

# 1. 200 MiB announced, payload sent up to 1 MiB short.
socks, ecrits = [], []
for _ in range(pairs):
    s = connecter()
    n = 0
    try:
        s.sendall(entete(ANNONCE))
        bloc = b"\x5a" * MIB
        while n < ANNONCE - MIB:
            s.sendall(bloc)
            n += MIB
    except OSError:
        pass
    socks.append(s)
    ecrits.append(n)
print(f"1. 200 MiB annoncés : {', '.join(f'{e / MIB:.0f}' for e in ecrits)} écritures de 1 MiB achevées ; "
      f"fermées après {texte(attendre_fermeture(socks, delai_login + 5))}")
for s in socks: s.close()

# 2. a frame within the limit begun and left halfway.
socks = [connecter() for _ in range(pairs)]
for s in socks: s.sendall(entete(16 * 1024)[:6 + 40] + b"\x5a" * 8000)
print(f"2. trame commencée (délai {delai_trame:.2f} s) : fermées après {texte(attendre_fermeture(socks, delai_login + 5))}")
for s in socks: s.close()

# 3. silent.
socks = [connecter() for _ in range(pairs)]
print(f"3. muettes (délai de login {delai_login:.2f} s) : fermées après {texte(attendre_fermeture(socks, delai_login + 5))}")
for s in socks: s.close()

# 4. above the cap of connections not logged in.
socks = [connecter() for _ in range(non_logues + 10)]
durees = attendre_fermeture(socks, min(1.0, delai_login / 2))
print(f"4. {len(socks)} muettes, plafond {non_logues} : {sum(d is not None for d in durees)} fermées aussitôt")
for s in socks: s.close()

pic = statut("VmHWM")
print(f"mémoire résidente : pic du démarrage {demarrage / 1024:.1f} MiB ; {avant / 1024:.1f} MiB avant les pairs, "
      f"pic {pic / 1024:.1f} MiB pendant (+{(pic - avant) / 1024:.1f} MiB)")
PY

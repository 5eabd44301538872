#!/usr/bin/env bash
# Replays known attacks against a running server on this machine and prints
# one line per attack: "ok", "FAUTE" (the server fell for it) or "passe"
# (what the attack needs was not given). Started by hand, never in CI.
#   attaques.sh [PORT]                   the web port (default 8080)
#   FICHIER=/index.html                  an existing published file
#   PORT_SOAP=8090 SOAP=/svc             the SOAP endpoint, for E to G
#   LOGIN=admin MOTDEPASSE=...           its Digest login, for E and F
#   ADMIN=/journaux                      an administration page, for F and H
#   PROXY_LOCAL=1                        127.0.0.1 is a trusted proxy (G, H)
#   PID=1234                             the server's process, to read its memory (B)
# Traffic goes to loopback only; every attack is bounded in count and time.
set -uo pipefail
PORT=${1:-8080}
HOTE=127.0.0.1
FICHIER=${FICHIER:-/index.html}
export HOTE PORT FICHIER PORT_SOAP=${PORT_SOAP:-} SOAP=${SOAP:-/svc} LOGIN=${LOGIN:-} MOTDEPASSE=${MOTDEPASSE:-}
export ADMIN=${ADMIN:-} PROXY_LOCAL=${PROXY_LOCAL:-} PID=${PID:-}

exec python3 - <<'PYTHON'
import os, socket, subprocess, time

H, P = os.environ["HOTE"], int(os.environ["PORT"])
FICHIER = os.environ["FICHIER"]
PS = int(os.environ["PORT_SOAP"]) if os.environ["PORT_SOAP"] else 0
SOAP, LOGIN, MDP = os.environ["SOAP"], os.environ["LOGIN"], os.environ["MOTDEPASSE"]
ADMIN, PROXY, PID = os.environ["ADMIN"], os.environ["PROXY_LOCAL"] == "1", os.environ["PID"]
ENVELOPPE = ('<?xml version="1.0"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/">'
             '<soap:Body><m:Echo xmlns:m="urn:quorvel"/></soap:Body></soap:Envelope>')

def ligne(nom, etat, detail):
    print(f"{nom}  {etat:5}  {detail}", flush=True)

def connecter(port=P, delai=5.0):
    s = socket.create_connection((H, port), timeout=delai)
    s.settimeout(delai)
    return s

def lire(s, limite=1 << 20):
    r = b""
    try:
        while len(r) < limite:
            b = s.recv(65536)
            if not b:
                break
            r += b
    except (socket.timeout, ConnectionError):
        pass
    return r

def statut(r):
    return int(r[9:12]) if r.startswith(b"HTTP/1.") and len(r) >= 12 else 0

def echanger(requete, port=P, delai=5.0):
    try:
        s = connecter(port, delai)
        s.sendall(requete)
        r = lire(s)
        s.close()
        return r
    except OSError:
        return b""

def get(chemin, entetes="", port=P):
    return statut(echanger(f"GET {chemin} HTTP/1.1\r\nHost: x\r\n{entetes}Connection: close\r\n\r\n".encode(), port))

def rss_mo():
    try:
        with open(f"/proc/{PID}/status") as f:
            for l in f:
                if l.startswith("VmRSS:"):
                    return int(l.split()[1]) // 1024
    except OSError:
        pass
    return None

def soap(entetes="", port=None):
    corps = ENVELOPPE.encode()
    return echanger((f"POST {SOAP} HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml\r\nContent-Length: {len(corps)}\r\n"
                     f"{entetes}Connection: close\r\n\r\n").encode() + corps, port or PS)

def curl_digest(mdp, entetes=()):
    options = sum((["-H", e] for e in entetes), [])
    r = subprocess.run(["curl", "-s", "--max-time", "5", "-o", "/dev/null", "-w", "%{http_code}", "--digest", "-u",
                        f"{LOGIN}:{mdp}", "-H", "Content-Type: text/xml", "--data-binary", ENVELOPPE, *options,
                        f"http://{H}:{PS}{SOAP}"], capture_output=True, text=True)
    return int(r.stdout or 0)

try:
    connecter().close()
except OSError as e:
    raise SystemExit(f"serveur injoignable sur {H}:{P} : {e}")

# A: a trailer too long for the parser's field storage.
r = echanger(b"POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX: " + b"a" * 70000 + b"\r\n\r\n")
suivant = get(FICHIER)
ligne("A trailer de 70 000 octets", "ok" if suivant and statut(r) in (400, 431) else "FAUTE",
      f"reponse {statut(r)}, requete suivante {suivant}")

# B: a chunk-size line without end, 64 MiB at most.
avant = rss_mo()
envoye, r = 0, b""
s = connecter()
try:
    s.sendall(b"POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n1;")
    bloc = b"e" * 65536
    while envoye < 64 << 20:
        s.sendall(bloc)
        envoye += len(bloc)
except OSError:
    pass  # refused on the way: what was answered is read below
try:
    r = lire(s)
except OSError:
    pass
s.close()
apres = rss_mo()
memoire = f", memoire {avant} -> {apres} Mo" if avant is not None else ""
ligne("B extension de bloc sans fin", "ok" if statut(r) in (400, 431) else "FAUTE",
      f"reponse {statut(r)} apres {envoye >> 10} Kio envoyes{memoire}")

# C: descriptors used up by idle connections, then a keep-alive GET of a file.
try:
    garde = connecter()
    garde.sendall(f"GET {FICHIER} HTTP/1.1\r\nHost: x\r\n\r\n".encode())
    garde.recv(65536)
    inactifs = []
    for _ in range(1100):
        try:
            inactifs.append(connecter(delai=1.0))
        except OSError:
            break
    time.sleep(0.5)
    garde.sendall(f"GET {FICHIER} HTTP/1.1\r\nHost: x\r\n\r\n".encode())
    c = statut(garde.recv(65536))
    for i in inactifs:
        i.close()
    garde.close()
    ligne("C descripteurs epuises", "FAUTE" if c == 404 else "ok", f"{len(inactifs)} connexions inactives, fichier {c}")
except OSError as e:
    ligne("C descripteurs epuises", "passe", str(e))

# D: after a 400, one byte every 0.5 s for 15 s at most.
s = connecter()
s.sendall(b"BAD\r\n\r\n")
s.recv(4096)
debut = time.time()
while time.time() - debut < 15:
    time.sleep(0.5)
    try:
        s.send(b"x")
    except OSError:
        break
duree = time.time() - debut
s.close()
ligne("D fermeture trainante", "ok" if duree < 10 else "FAUTE", f"connexion fermee apres {duree:.1f} s")

if not PS:
    for nom in ("E nonces Digest", "F verrouillage de l'operateur", "G X-Forwarded-For forge"):
        ligne(nom, "passe", "PORT_SOAP non donne")
else:
    # E: 10 001 calls without Authorization, then a real Digest login.
    if LOGIN and MDP:
        s = connecter(PS)
        corps = ENVELOPPE.encode()
        req = (f"POST {SOAP} HTTP/1.1\r\nHost: x\r\nContent-Type: text/xml\r\nContent-Length: {len(corps)}\r\n\r\n").encode() + corps
        for _ in range(10001):
            s.sendall(req)
            r = b""
            while b"</HTML>" not in r:
                b = s.recv(65536)
                if not b:
                    s = connecter(PS)
                    break
                r += b
        s.close()
        e = curl_digest(MDP)
        ligne("E nonces Digest", "ok" if e == 200 else "FAUTE", f"connexion apres 10 001 defis : {e}")
        # F: four wrong logins from here, then the right one and an administration page.
        for _ in range(4):
            curl_digest(MDP + "-faux")
        f = curl_digest(MDP)
        a = get(ADMIN) if ADMIN else None
        ligne("F verrouillage de l'operateur", "ok" if f == 200 and a in (None, 200) else "FAUTE",
              f"bon mot de passe {f}" + (f", {ADMIN} {a}" if ADMIN else ""))
    else:
        ligne("E nonces Digest", "passe", "LOGIN et MOTDEPASSE non donnes")
        ligne("F verrouillage de l'operateur", "passe", "LOGIN et MOTDEPASSE non donnes")
    # G: a forged left-most entry must not pass as the local machine.
    if PROXY and LOGIN:
        xff = "X-Forwarded-For: 127.0.0.1, 203.0.113.9"
        for _ in range(4):
            curl_digest(MDP + "-faux", [xff])
        g = statut(soap(xff + "\r\n"))
        ligne("G X-Forwarded-For forge", "ok" if g == 403 else "FAUTE", f"client reel apres 4 refus : {g}")
    else:
        ligne("G X-Forwarded-For forge", "passe", "PROXY_LOCAL=1 et LOGIN non donnes")

# H: an administration page through a local trusted proxy, for a distant client.
if ADMIN and PROXY:
    h = get(ADMIN, "X-Forwarded-For: 203.0.113.9\r\n")
    ligne("H page d'administration par le proxy", "ok" if h == 403 else "FAUTE", f"client distant {h}")
else:
    ligne("H page d'administration par le proxy", "passe", "ADMIN et PROXY_LOCAL=1 non donnes")
PYTHON

#!/usr/bin/env bash
# Builds and runs, in the foreground on loopback, the simulated database
# server with the demo school and the web server connected to it as a
# service: the web server finds the server at 127.0.0.1, reads the link key
# from the server's folder, logs in with the super-user's password (handed
# over once through -install -sprpass), loads the base and publishes it.
# It prints the address to open in a browser; Ctrl+C stops both.
# Everything lives in the data folder: $XDG_DATA_HOME/quorvel
# (~/.local/share/quorvel) unless "-donnees DIR" is given; the simulated
# server's files in its "serveurbd" folder (the demo school is generated
# there at the first start), the web server's settings under "systeme"
# (its service root). Extra arguments go to the web server.
#   QUORVEL_BUILD           build folder (default: build)
#   QUORVEL_JOBS            parallel compile jobs (default: the number of cores)
#   QUORVEL_SANS_CONSTRUCTION=1   run what the build folder holds, without installing or building
#   QUORVEL_PORT_SERVEUR    the simulated server's TCP port (default 49200)
#   QUORVEL_PORT_HTTP       the published port (default 8080), on first start
set -euo pipefail
cd "$(dirname "$0")/.."
construction="${QUORVEL_BUILD:-build}"
port_serveur="${QUORVEL_PORT_SERVEUR:-49200}"
port_http="${QUORVEL_PORT_HTTP:-8080}"

donnees="${XDG_DATA_HOME:-$HOME/.local/share}/quorvel"
interactif=0
if [ "${1:-}" = "interactif" ]; then
  interactif=1
  shift
fi
arguments=()
while [ $# -gt 0 ]; do
  if [ "$1" = "-donnees" ] && [ $# -ge 2 ]; then
    donnees="$2"
    shift 2
  else
    arguments+=("$1")
    shift
  fi
done
mkdir -p "$donnees"
donnees="$(cd "$donnees" && pwd)"

if [ "${QUORVEL_SANS_CONSTRUCTION:-0}" != 1 ]; then
  bash scripts/installer-dependances.sh
  cmake -S . -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cibles=(serveurhttp serveurbd)
  [ "$interactif" = 1 ] && cibles+=(interactif)
  ninja -C "$construction" -j "${QUORVEL_JOBS:-$(nproc)}" "${cibles[@]}"
fi
construction="$(cd "$construction" && pwd)"

serveurbd_pid=""
serveurhttp_pid=""
arreter() {
  trap - INT TERM EXIT
  for p in $serveurhttp_pid $serveurbd_pid; do kill -TERM "$p" 2>/dev/null || true; done
  for p in $serveurhttp_pid $serveurbd_pid; do wait "$p" 2>/dev/null || true; done
}
trap 'arreter; exit 130' INT TERM
trap arreter EXIT

# The simulated server, its output in its journal.
dossier_bd="$donnees/serveurbd"
mkdir -p "$dossier_bd"
journal_bd="$donnees/serveurbd.journal"
: >"$journal_bd"
"$construction/tools/serveurbd" --dossier "$dossier_bd" --port "$port_serveur" --udp 0 </dev/null >"$journal_bd" 2>&1 &
serveurbd_pid=$!
echo "Serveur de base de données simulé : $dossier_bd (journal : $journal_bd)"
# The first start generates the demo school.
for _ in $(seq 1 600); do
  grep -q '^TCP ' "$journal_bd" && break
  kill -0 "$serveurbd_pid" 2>/dev/null || { cat "$journal_bd" >&2; exit 1; }
  sleep 0.2
done
grep -q '^TCP ' "$journal_bd" || { echo "le serveur simulé ne répond pas" >&2; exit 1; }
cle="$(sed -n 's/^clé du lien : //p' "$journal_bd")"
motdepasse="$(sed -n 's/^mot de passe du superviseur : //p' "$journal_bd")"

# The web server as a service under its own root in the data folder.
export QUORVEL_RACINE_SYSTEME="$donnees/systeme"
export QUORVEL_ADRESSE_SERVICE=127.0.0.1
configuration="$QUORVEL_RACINE_SYSTEME/etc/quorvel"
mkdir -p "$configuration"
if [ ! -f "$configuration/serveurhttp.xcfg" ]; then
  cat >"$configuration/serveurhttp.xcfg" <<XML
<?xml version="1.0"?>
<CONFIGURATION><PARAMETRESPUBLICATION><PORT>$port_http</PORT></PARAMETRESPUBLICATION>
<PARAMETRESSERVICENT><FICHIERCLELIEN>$cle</FICHIERCLELIEN></PARAMETRESSERVICENT></CONFIGURATION>
XML
fi
# The password goes on the command line of -install only, which blanks it
# in its own argument list at once and stores it encoded, mode 0600.
"$construction/bin/serveurhttp" -install -sprpass "$(cat "$motdepasse")" -adrsrv 127.0.0.1 -portsrv "$port_serveur" \
  -donnees "$donnees" >/dev/null
if [ "$interactif" = 1 ]; then
  # The interactive program reads the settings the service was installed with
  # (the link key among them) and is started on the simulated server, given
  # as its two arguments as a desktop shortcut gives it; it then waits at the
  # login for the super-user's password.
  CONFIGURATION_DIRECTORY="$configuration" "$construction/bin/interactif" -donnees "$donnees" \
    127.0.0.1 "$port_serveur" "${arguments[@]}" &
else
  "$construction/bin/serveurhttp" -svc -donnees "$donnees" "${arguments[@]}" &
fi
serveurhttp_pid=$!
echo "Serveur HTTP : http://127.0.0.1:$port_http/ (journaux : $donnees/Journaux)"
wait "$serveurhttp_pid" || true

#!/usr/bin/env bash
# The interactive program offscreen in a fresh HOME: it serves the published
# site on loopback once its window is up, and SIGTERM ends it with status 0.
#   verifier_demarrage.sh <interactif>
set -u
programme="$1"
command -v curl >/dev/null || { echo "curl missing"; exit 77; }
home="$(mktemp -d)"
pid=""
fin() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$home"
}
trap fin EXIT
mkdir -p "$home/.config/quorvel"
cat >"$home/.config/quorvel/serveurhttp.xcfg" <<XML
<?xml version="1.0"?>
<CONFIGURATION><PARAMETRESPUBLICATION><PORT>0</PORT></PARAMETRESPUBLICATION></CONFIGURATION>
XML
HOME="$home" XDG_DATA_HOME= XDG_CONFIG_HOME= QT_QPA_PLATFORM=offscreen \
  "$programme" -donnees "$home/donnees" >"$home/sortie" 2>&1 &
pid=$!
url=""
for _ in $(seq 1 100); do
  url="$(grep -o 'http://127\.0\.0\.1:[0-9]*/' "$home/sortie" | head -1)"
  [ -n "$url" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "the program ended"; cat "$home/sortie"; exit 1; }
  sleep 0.2
done
[ -n "$url" ] || { echo "no address printed"; cat "$home/sortie"; exit 1; }
code="$(curl -s -o /dev/null -w '%{http_code}' --max-time 20 "$url")"
[ "$code" = 200 ] || { echo "GET $url: $code"; cat "$home/sortie"; exit 1; }
kill -TERM "$pid"
wait "$pid"
statut=$?
pid=""
[ "$statut" = 0 ] || { echo "status $statut after SIGTERM"; cat "$home/sortie"; exit 1; }
echo "served $url, stopped cleanly"

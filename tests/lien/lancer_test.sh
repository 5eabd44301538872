#!/usr/bin/env bash
# README's run command in a temporary HOME, without its build step: the
# simulated server with the demo school and the web server connected to it,
# a page fetched over loopback once the base is published, then Ctrl+C
# (SIGINT) stops both. Ports are drawn at random among unprivileged ones.
#   lancer_test.sh SOURCE BUILD
set -uo pipefail
source_dir="$1"
build_dir="$2"
for p in bin/serveurhttp tools/serveurbd; do
  [ -x "$build_dir/$p" ] || { echo "$p not built in $build_dir"; exit 77; }
done
command -v curl >/dev/null || { echo "curl missing"; exit 77; }

home="$(mktemp -d)"
sortie="$home/sortie"
lancer_pid=""
fin() {
  [ -n "$lancer_pid" ] && kill -TERM "$lancer_pid" 2>/dev/null
  rm -rf "$home"
}
trap fin EXIT
echec() {
  echo "FAIL: $*"
  echo "--- script output"; cat "$sortie"
  echo "--- serveurbd"; tail -40 "$home/.local/share/quorvel/serveurbd.journal" 2>/dev/null
  find "$home/.local/share/quorvel/Journaux" -name '*TraceApplication*' -exec tail -40 {} + 2>/dev/null
  exit 1
}

# Below the kernel's ephemeral range (32768 up), which the tests running beside
# this one draw their sockets from.
port_serveur=$((20000 + RANDOM % 12000))
port_http=$((port_serveur + 1))
# setsid: its own process group, as a terminal's foreground job would be.
HOME="$home" XDG_DATA_HOME= XDG_CONFIG_HOME= QUORVEL_SANS_CONSTRUCTION=1 QUORVEL_BUILD="$build_dir" \
  QUORVEL_PORT_SERVEUR="$port_serveur" QUORVEL_PORT_HTTP="$port_http" \
  setsid bash "$source_dir/scripts/lancer.sh" >"$sortie" 2>&1 &
lancer_pid=$!

# The demo school is generated at the first start: up to two minutes
# until the base is published.
journaux="$home/.local/share/quorvel/Journaux"
publie=0
for _ in $(seq 1 1200); do
  kill -0 "$lancer_pid" 2>/dev/null || echec "the script ended early"
  if grep -rqF --include='*TraceApplication*' "EPS_PublierBase -> EPS_EnEdition" "$journaux" 2>/dev/null; then
    publie=1
    break
  fi
  sleep 0.1
done
[ "$publie" = 1 ] || echec "the base is not published within the delay"
grep -q "Serveur HTTP : http://127.0.0.1:$port_http/" "$sortie" || echec "the address is not printed"
page="$(curl -s --max-time 5 -o /dev/null -w '%{http_code}' "http://127.0.0.1:$port_http/index.html")"
[ "$page" = 200 ] || echec "index.html answered '$page'"
grep -rqF "$(cat "$home/.local/share/quorvel/serveurbd/motdepasse_spr")" "$journaux" &&
  echec "a journal shows the super-user's password"

# Ctrl+C: the whole group gets SIGINT; both programs end, then the script.
kill -INT -- "-$lancer_pid"
for _ in $(seq 1 150); do
  kill -0 "$lancer_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$lancer_pid" 2>/dev/null && echec "the script is still running 15 s after Ctrl+C"
lancer_pid=""
if pgrep -f -- "--dossier $home/" >/dev/null || pgrep -f -- "-donnees $home/" >/dev/null; then
  echec "a program outlived the script"
fi
echo "ok: page served on port $port_http, both stopped"

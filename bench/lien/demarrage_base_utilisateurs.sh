#!/usr/bin/env bash
# What the users-base fetch adds to the web server's start: callgrind
# instruction counts of the web server alone (the simulated server runs in
# its own process), from its start to its first page answered, with the
# fetch and without it (the simulated server started with
# "--base-utilisateurs 0" answers the fetch with an error: the order's round
# trip stays, reading and installing the copy go). The run is the README's
# run command's: the simulated server with the demo school, the web server
# installed with -install -sprpass and run with -svc. The first page is the
# parents' space's page (parent.html) as the published site answers it:
# before the base is published the space answers "Espace non accessible".
# The counts are dumped the moment it answers.
# Everything runs on cores 8-14.
#   bash bench/lien/demarrage_base_utilisateurs.sh [BUILD] [RUNS]
# BUILD: the build folder (default build), RUNS: runs of each (default 3).
# Prints each run's count, the medians and their ratio.
set -euo pipefail
cd "$(dirname "$0")/../.."
construction="$(cd "${1:-build}" && pwd)"
runs="${2:-3}"
coeurs=8-14
racine="$(mktemp -d /tmp/bench-demarrage-uti-XXXXXX)"
serveurbd_pid=""
serveurhttp_pid=""
arreter() {
  for p in $serveurhttp_pid $serveurbd_pid; do kill -TERM "$p" 2>/dev/null || true; done
  for p in $serveurhttp_pid $serveurbd_pid; do wait "$p" 2>/dev/null || true; done
  serveurhttp_pid=""
  serveurbd_pid=""
}
trap 'arreter; rm -rf "$racine"' EXIT

port_bd=$((49300 + RANDOM % 500))
port_http=$((18300 + RANDOM % 500))

# The demo school, generated once, copied for each run.
modele="$racine/modele"
mkdir -p "$modele"
taskset -c "$coeurs" "$construction/tools/serveurbd" --dossier "$modele" --port "$port_bd" --udp 0 </dev/null \
  >"$racine/modele.journal" 2>&1 &
serveurbd_pid=$!
for _ in $(seq 1 1200); do
  grep -q '^TCP ' "$racine/modele.journal" && break
  sleep 0.2
done
grep -q '^TCP ' "$racine/modele.journal" || { cat "$racine/modele.journal" >&2; exit 1; }
arreter

# One start: ARG 1 the fetch served or not, 2 the run's number; prints the count.
mesurer() {
  local fournir="$1" n="$2"
  local donnees="$racine/run-$fournir-$n"
  mkdir -p "$donnees"
  cp -a "$modele" "$donnees/serveurbd"
  local journal="$donnees/serveurbd.journal"
  taskset -c "$coeurs" "$construction/tools/serveurbd" --dossier "$donnees/serveurbd" --port "$port_bd" --udp 0 \
    --base-utilisateurs "$fournir" </dev/null >"$journal" 2>&1 &
  serveurbd_pid=$!
  for _ in $(seq 1 600); do
    grep -q '^TCP ' "$journal" && break
    sleep 0.1
  done
  local cle motdepasse
  cle="$(sed -n 's/^clé du lien : //p' "$journal")"
  motdepasse="$(sed -n 's/^mot de passe du superviseur : //p' "$journal")"
  export QUORVEL_RACINE_SYSTEME="$donnees/systeme" QUORVEL_ADRESSE_SERVICE=127.0.0.1
  local configuration="$QUORVEL_RACINE_SYSTEME/etc/quorvel"
  mkdir -p "$configuration"
  cat >"$configuration/serveurhttp.xcfg" <<XML
<?xml version="1.0"?>
<CONFIGURATION><PARAMETRESPUBLICATION><PORT>$port_http</PORT></PARAMETRESPUBLICATION>
<PARAMETRESSERVICENT><FICHIERCLELIEN>$cle</FICHIERCLELIEN></PARAMETRESSERVICENT></CONFIGURATION>
XML
  "$construction/bin/serveurhttp" -install -sprpass "$(cat "$motdepasse")" -adrsrv 127.0.0.1 -portsrv "$port_bd" \
    -donnees "$donnees" >/dev/null
  local sortie="$donnees/callgrind.out"
  taskset -c "$coeurs" valgrind --tool=callgrind --callgrind-out-file="$sortie" \
    "$construction/bin/serveurhttp" -svc -donnees "$donnees" >"$donnees/serveurhttp.sortie" 2>&1 &
  serveurhttp_pid=$!
  local servi=0
  for _ in $(seq 1 3000); do
    if curl -s -m 5 -o "$donnees/page" -w '%{http_code}' "http://127.0.0.1:$port_http/parent.html" 2>/dev/null |
      grep -q '^200$' && ! grep -q 'Espace non accessible' "$donnees/page"; then
      servi=1
      break
    fi
    sleep 0.2
  done
  [ "$servi" = 1 ] || { echo "no first page (run $fournir/$n)" >&2; tail -20 "$donnees/serveurhttp.sortie" >&2; exit 1; }
  callgrind_control -d "$serveurhttp_pid" >/dev/null 2>&1
  # The dump is written asynchronously: wait for its totals.
  local dump=""
  for _ in $(seq 1 300); do
    dump="$(ls "$sortie".* 2>/dev/null | head -1 || true)"
    [ -n "$dump" ] && grep -q '^totals:' "$dump" && break
    sleep 0.2
  done
  arreter
  [ -n "$dump" ] || { echo "no callgrind dump (run $fournir/$n)" >&2; exit 1; }
  # With the fetch the copy came and was installed; without it, none came.
  local recue=0
  grep -rqs 'Base des utilisateurs reçue du serveur' "$donnees/Journaux" && recue=1
  [ "$recue" = "$fournir" ] || { echo "the fetch did not go as asked (run $fournir/$n)" >&2; exit 1; }
  sed -n 's/^totals: \([0-9]*\).*/\1/p' "$dump" | head -1
}

mediane() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

avec=()
sans=()
for n in $(seq 1 "$runs"); do
  # Alternated: with, then without.
  avec+=("$(mesurer 1 "$n")")
  sans+=("$(mesurer 0 "$n")")
  echo "run $n: with the fetch ${avec[-1]} Ir, without ${sans[-1]} Ir"
done
ma="$(mediane "${avec[@]}")"
ms="$(mediane "${sans[@]}")"
echo "median with the fetch: $ma Ir; without: $ms Ir"
awk -v a="$ma" -v s="$ms" 'BEGIN {printf "with / without: %.4f (+%.2f %%)\n", a / s, (a / s - 1) * 100}'

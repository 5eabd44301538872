#!/usr/bin/env bash
# The memory one school costs on a host: for each demo school size, one
# simulated database server and N web server programs connected to it as
# services, each with its own folders and port. Once every program has
# loaded the base and published it, prints each one's proportional set size
# (PSS, from /proc/PID/smaps_rollup) and its resident size, then the medians
# and the spread (min-max). Two shares of the PSS: the anonymous pages (the
# heap, mostly) and the program file's private dirty pages (what the loader
# rewrote: relocated data). Then the peak resident size since the start
# (VmHWM), once each program has also served its first page: the load's
# peak against the RSS at rest. Everything is stopped and removed on exit.
#   bench/http/empreinte.sh [BUILD_DIR] [N] [SIZES]
# SIZES: the generator's sizes, default "petite grande" (120 and 1,500
# students). Environment: EMPREINTE_CPU=LIST pins every process (taskset);
# EMPREINTE_OUTIL="CMD ARGS" runs each web server program under CMD (e.g.
# "heaptrack -o /tmp/x"; its figures then include the tool's own pages);
# EMPREINTE_ATTENTE=SECONDS, how long a program may take to publish its base
# (default 180; a slow tool needs more). Not run in CI.
set -euo pipefail

BUILD=${1:-build}
N=${2:-6}
TAILLES=${3:-petite grande}
for p in bin/serveurhttp tools/serveurbd tools/GenerateurBaseDemo; do
  [ -x "$BUILD/$p" ] || { echo "missing $BUILD/$p (build serveurhttp serveurbd GenerateurBaseDemo)" >&2; exit 1; }
done
BUILD=$(cd "$BUILD" && pwd)
epingler=()
[ -n "${EMPREINTE_CPU:-}" ] && epingler=(taskset -c "$EMPREINTE_CPU")
outil=()
[ -n "${EMPREINTE_OUTIL:-}" ] && read -r -a outil <<<"$EMPREINTE_OUTIL"

TRAVAIL=$(mktemp -d /tmp/empreinte-XXXXXX)
PIDS=()
# Each web server program leads its own process group (setsid below), so a
# tool that runs it as a child (EMPREINTE_OUTIL) is stopped with it.
arreter_tout() {
  local p
  for p in "${PIDS[@]}"; do kill -TERM -- "-$p" 2>/dev/null || kill -TERM "$p" 2>/dev/null || true; done
  for p in "${PIDS[@]}"; do wait "$p" 2>/dev/null || true; done
  PIDS=()
}
nettoyer() {
  arreter_tout
  rm -rf "$TRAVAIL"
}
trap nettoyer EXIT
trap 'exit 130' INT TERM

# Below the kernel's ephemeral range, which other programs draw from.
port_suivant=$((20000 + RANDOM % 10000))
port_libre() {
  while (exec 3<>"/dev/tcp/127.0.0.1/$port_suivant") 2>/dev/null; do port_suivant=$((port_suivant + 1)); done
  PORT=$port_suivant
  port_suivant=$((port_suivant + 1))
}

# "kB" figures of one process: PSS, RSS, anonymous PSS, the program file's
# private dirty pages.
mesurer() {  # pid
  local pss rss anon sale
  pss=$(awk '/^Pss:/ {print $2}' "/proc/$1/smaps_rollup")
  rss=$(awk '/^Rss:/ {print $2}' "/proc/$1/smaps_rollup")
  anon=$(awk '/^Pss_Anon:/ {print $2}' "/proc/$1/smaps_rollup")
  sale=$(awk -v f="$BUILD/bin/serveurhttp" '
    /^[0-9a-f]+-[0-9a-f]+ / {dans = ($6 == f)}
    dans && /^Private_Dirty:/ {s += $2}
    END {print s + 0}' "/proc/$1/smaps")
  echo "$pss $rss ${anon:-0} $sale"
}

# The web server program itself among what a launch started: under a tool
# (EMPREINTE_OUTIL) the launch is the tool's process, the program its child.
pid_programme() {  # pid of the launch
  local q=""
  [ ${#outil[@]} -gt 0 ] && q=$(pgrep -g "$1" -x serveurhttp | head -1)
  echo "${q:-$1}"
}

# Median and spread of a column of kB figures, in MB.
resumer() {  # label column file
  sort -n -k"$2" "$3" | awk -v c="$2" -v l="$1" '
    {v[NR] = $c}
    END {
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "  %-26s median %7.1f MB  (%.1f-%.1f)\n", l, m / 1024, v[1] / 1024, v[NR] / 1024
    }'
}

publie() {  # data folder
  local trace
  trace=$(find "$1/Journaux" -name '*TraceApplication*' -exec cat {} + 2>/dev/null) || return 1
  # The base is published once edition is reached and the site opened after it.
  awk '/EPS_PublierBase -> EPS_EnEdition/ {e = 1} e && /Démarrage OK\./ {ok = 1} END {exit !ok}' <<<"$trace"
}

date_jour=$(date +%F)
for taille in $TAILLES; do
  dossier="$TRAVAIL/$taille"
  mkdir -p "$dossier/serveurbd"
  "$BUILD/tools/GenerateurBaseDemo" --taille "$taille" --date "$date_jour" --sortie "$dossier/demo.vlq" >/dev/null
  port_libre
  port_bd=$PORT
  "${epingler[@]}" "$BUILD/tools/serveurbd" --dossier "$dossier/serveurbd" --base "$dossier/demo.vlq" \
    --port "$port_bd" --udp 0 </dev/null >"$dossier/serveurbd.journal" 2>&1 &
  PIDS+=($!)
  for _ in $(seq 1 300); do
    grep -q '^TCP ' "$dossier/serveurbd.journal" && break
    sleep 0.2
  done
  grep -q '^TCP ' "$dossier/serveurbd.journal" || { cat "$dossier/serveurbd.journal" >&2; exit 1; }
  cle=$(sed -n 's/^clé du lien : //p' "$dossier/serveurbd.journal")
  motdepasse=$(sed -n 's/^mot de passe du superviseur : //p' "$dossier/serveurbd.journal")

  programmes=()
  ports=()
  for i in $(seq 1 "$N"); do
    d="$dossier/http$i"
    mkdir -p "$d/home" "$d/donnees" "$d/systeme/etc/quorvel"
    port_libre
    ports+=("$PORT")
    cat >"$d/systeme/etc/quorvel/serveurhttp.xcfg" <<XML
<?xml version="1.0"?>
<CONFIGURATION><PARAMETRESPUBLICATION><PORT>$PORT</PORT></PARAMETRESPUBLICATION>
<PARAMETRESSERVICENT><FICHIERCLELIEN>$cle</FICHIERCLELIEN></PARAMETRESSERVICENT></CONFIGURATION>
XML
    env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$d/home" QUORVEL_RACINE_SYSTEME="$d/systeme" \
      QUORVEL_ADRESSE_SERVICE=127.0.0.1 "$BUILD/bin/serveurhttp" -install -sprpass "$(cat "$motdepasse")" \
      -adrsrv 127.0.0.1 -portsrv "$port_bd" -donnees "$d/donnees" </dev/null >"$d/sortie" 2>&1
    setsid env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$d/home" QUORVEL_RACINE_SYSTEME="$d/systeme" \
      QUORVEL_ADRESSE_SERVICE=127.0.0.1 "${epingler[@]}" "${outil[@]}" "$BUILD/bin/serveurhttp" -svc -donnees "$d/donnees" \
      </dev/null >>"$d/sortie" 2>&1 &
    PIDS+=($!)
    programmes+=($!)
  done

  for i in $(seq 1 "$N"); do
    d="$dossier/http$i"
    ok=0
    for _ in $(seq 1 $((${EMPREINTE_ATTENTE:-180} * 5))); do
      publie "$d/donnees" && { ok=1; break; }
      kill -0 "${programmes[$((i - 1))]}" 2>/dev/null || break
      sleep 0.2
    done
    if [ "$ok" != 1 ]; then
      echo "$taille: program $i did not publish its base" >&2
      cat "$d/sortie" >&2
      exit 1
    fi
  done
  # The pages the first requests would touch are not counted: the figure
  # is the idle program holding its school.
  sleep 2
  : >"$dossier/mesures"
  mesures=()
  for i in $(seq 1 "$N"); do mesures+=("$(mesurer "$(pid_programme "${programmes[$((i - 1))]}")")"); done
  # The first page of each, then the peak since the start.
  for i in $(seq 1 "$N"); do
    curl -s -o /dev/null "http://127.0.0.1:${ports[$((i - 1))]}/" || true
  done
  echo "$taille ($N programs; kB: PSS RSS anonymous-PSS file-private-dirty peak-RSS)"
  for i in $(seq 1 "$N"); do
    pic=$(awk '/^VmHWM:/ {print $2}' "/proc/$(pid_programme "${programmes[$((i - 1))]}")/status")
    m="${mesures[$((i - 1))]} $pic"
    echo "$m" >>"$dossier/mesures"
    echo "  program $i: $m"
  done
  resumer "PSS" 1 "$dossier/mesures"
  resumer "RSS" 2 "$dossier/mesures"
  resumer "anonymous PSS" 3 "$dossier/mesures"
  resumer "program's dirty pages" 4 "$dossier/mesures"
  resumer "peak RSS" 5 "$dossier/mesures"
  awk '{s += $5; r += $2} END {printf "  %-26s %7.1f MB  (%.2f x the sum at rest)\n", "sum of the peaks", s / 1024, s / r}' \
    "$dossier/mesures"
  arreter_tout
done

#!/bin/bash
# Load test of our HTTP server against nginx (one worker), both on loopback,
# same files, same wrk settings: a 1 KiB static file, a 100 KiB static file
# compressed with gzip, and a small dynamic page. Prints requests per second,
# p99 latency, the server's CPU time per request (user and system, from
# /proc: unlike requests per second it holds on a busy machine) and the
# ratios. Starts and stops both servers itself.
#   bench/http/comparer_nginx.sh [BUILD_DIR] [DUREE_S] [CONNEXIONS]
# Environment: REPETITIONS (3) runs per case, medians compared; FILS (4) wrk
# threads; DETAIL=1 prints every run; CPUS_SERVEUR (e.g. "2") pins each server
# in turn to the same cores with taskset, so that both compete on equal terms,
# and CPUS_WRK (e.g. "4-7") pins the load generator away from them; CAS (a
# pattern, e.g. "dynamique") measures only the cases whose name matches it.
# Not run in CI.
set -euo pipefail

BUILD=${1:-build}
DUREE=${2:-10}
CONNEXIONS=${3:-64}
FILS=${FILS:-4}
REPETITIONS=${REPETITIONS:-3}
BANC="$BUILD/tools/serveurhttp_banc"
[ -x "$BANC" ] || { echo "missing $BANC (build target serveurhttp_banc)" >&2; exit 1; }
command -v wrk >/dev/null || { echo "wrk is not installed" >&2; exit 1; }
NGINX=$(command -v nginx || echo /usr/sbin/nginx)
[ -x "$NGINX" ] || { echo "nginx is not installed" >&2; exit 1; }

. "$(dirname "$0")/nginx_commun.sh"

"${EPINGLER_SERVEUR[@]}" "$BANC" --port 0 --racine "$TRAVAIL/www" > "$TRAVAIL/port" &
PID_BANC=$!
PIDS+=("$PID_BANC")

for _ in $(seq 100); do [ -s "$TRAVAIL/port" ] && break; sleep 0.1; done
PORT_BANC=$(head -1 "$TRAVAIL/port")
attendre "http://127.0.0.1:$PORT_NGINX/petit.html"
attendre "http://127.0.0.1:$PORT_BANC/petit.html"

# Same answers from both before measuring.
for chemin in /petit.html /grand.html "/dynamique?nom=x"; do
  a=$(curl -s --compressed "http://127.0.0.1:$PORT_NGINX$chemin" | md5sum)
  b=$(curl -s --compressed "http://127.0.0.1:$PORT_BANC$chemin" | md5sum)
  [ "$a" = "$b" ] || echo "warning: answers differ for $chemin" >&2
done

# CPU clock ticks (user + system) of a process so far.
tics() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# wrk output -> "rps p99_ms cpu_us_per_request"
mesurer() {  # port path header server_pid
  local sortie avant
  avant=$(tics "$4")
  if [ -n "${3:-}" ]; then
    sortie=$("${EPINGLER_WRK[@]}" wrk -t"$FILS" -c"$CONNEXIONS" -d"${DUREE}s" --latency -H "$3" "http://127.0.0.1:$1$2")
  else
    sortie=$("${EPINGLER_WRK[@]}" wrk -t"$FILS" -c"$CONNEXIONS" -d"${DUREE}s" --latency "http://127.0.0.1:$1$2")
  fi
  local rps p99 cpu
  cpu=$(( $(tics "$4") - avant ))
  cpu=$(echo "$sortie" | awk -v t="$cpu" -v hz="$(getconf CLK_TCK)" '/requests in/ {printf "%.2f", t * 1e6 / hz / $1}')
  rps=$(echo "$sortie" | awk '/Requests\/sec/ {print $2}')
  p99=$(echo "$sortie" | awk '$1 == "99%" {v=$2; if (v ~ /us$/) {sub(/us/,"",v); v=v/1000} else if (v ~ /ms$/) {sub(/ms/,"",v)} else if (v ~ /s$/) {sub(/s/,"",v); v=v*1000}; print v}')
  echo "$rps $p99 $cpu"
}
PID_TRAVAILLEUR=$(pgrep -P "$PID_NGINX" | head -1)  # the one nginx worker

# The median of several numbers.
mediane() { tr ' ' '\n' | grep . | sort -g | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

# Each case is measured REPETITIONS times, the two servers in turn, so that a
# burst of load elsewhere on the machine hits both; the medians are compared.
printf "%-22s %10s %10s %10s %10s %8s %8s %12s %12s\n" "case" "nginx rps" "ours rps" "nginx p99" "ours p99" "rps %" "p99 x" \
  "nginx us/req" "ours us/req"
for cas in "statique 1 KiB|/petit.html|" "statique 100 KiB gzip|/grand.html|Accept-Encoding: gzip" "dynamique|/dynamique?nom=x|"; do
  IFS='|' read -r nom chemin entete <<< "$cas"
  [[ "$nom" =~ ${CAS:-.} ]] || continue
  rns="" pns="" cns="" rbs="" pbs="" cbs=""
  for _ in $(seq "$REPETITIONS"); do
    read -r rn pn cn <<< "$(mesurer "$PORT_NGINX" "$chemin" "$entete" "$PID_TRAVAILLEUR")"
    read -r rb pb cb <<< "$(mesurer "$PORT_BANC" "$chemin" "$entete" "$PID_BANC")"
    rns="$rns $rn" pns="$pns $pn" cns="$cns $cn" rbs="$rbs $rb" pbs="$pbs $pb" cbs="$cbs $cb"
  done
  [ "${DETAIL:-0}" = 1 ] && echo "  $nom: nginx rps$rns p99$pns us$cns / ours rps$rbs p99$pbs us$cbs" >&2
  rn=$(echo "$rns" | mediane) pn=$(echo "$pns" | mediane) rb=$(echo "$rbs" | mediane) pb=$(echo "$pbs" | mediane)
  cn=$(echo "$cns" | mediane) cb=$(echo "$cbs" | mediane)
  awk -v n="$nom" -v rn="$rn" -v rb="$rb" -v pn="$pn" -v pb="$pb" -v cn="$cn" -v cb="$cb" \
    'BEGIN { printf "%-22s %10.0f %10.0f %8.2fms %8.2fms %7.0f%% %7.2f %12.2f %12.2f\n", n, rn, rb, pn, pb, 100*rb/rn, pb/pn, cn, cb }'
done

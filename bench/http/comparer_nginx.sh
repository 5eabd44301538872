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

EPINGLER_SERVEUR=()
EPINGLER_WRK=()
[ -n "${CPUS_SERVEUR:-}" ] && EPINGLER_SERVEUR=(taskset -c "$CPUS_SERVEUR")
[ -n "${CPUS_WRK:-}" ] && EPINGLER_WRK=(taskset -c "$CPUS_WRK")

TRAVAIL=$(mktemp -d)
chmod 755 "$TRAVAIL"  # nginx workers may run as another user
PID_NGINX=""
PID_BANC=""
nettoyer() {
  [ -n "$PID_BANC" ] && kill "$PID_BANC" 2>/dev/null && wait "$PID_BANC" 2>/dev/null || true
  [ -n "$PID_NGINX" ] && kill "$PID_NGINX" 2>/dev/null && wait "$PID_NGINX" 2>/dev/null || true
  rm -rf "$TRAVAIL"
}
trap nettoyer EXIT

port_libre() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()'
}

# Files: 1 KiB and 100 KiB of compressible HTML.
mkdir -p "$TRAVAIL/www" "$TRAVAIL/nginx/logs"
python3 - "$TRAVAIL/www" <<'EOF'
import sys
d = sys.argv[1]
def page(n):
    s, i = "", 0
    while len(s) < n:
        s += "<p class=\"ligne\">Eleve %05d : moyenne %d,%d sur 20</p>\n" % (i, i % 20, i % 10)
        i += 1
    return s[:n]
open(d + "/petit.html", "w").write(page(1024))
open(d + "/grand.html", "w").write(page(100 * 1024))
EOF

PORT_NGINX=$(port_libre)
cat > "$TRAVAIL/nginx/nginx.conf" <<EOF
worker_processes 1;
daemon off;
pid $TRAVAIL/nginx/nginx.pid;
error_log $TRAVAIL/nginx/logs/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  include /etc/nginx/mime.types;
  client_body_temp_path $TRAVAIL/nginx/body;
  proxy_temp_path $TRAVAIL/nginx/proxy;
  fastcgi_temp_path $TRAVAIL/nginx/fastcgi;
  uwsgi_temp_path $TRAVAIL/nginx/uwsgi;
  scgi_temp_path $TRAVAIL/nginx/scgi;
  keepalive_requests 1000000;
  gzip on;
  gzip_min_length 1024;
  gzip_types text/plain text/css application/javascript;
  server {
    listen 127.0.0.1:$PORT_NGINX;
    root $TRAVAIL/www;
    location = /dynamique { default_type text/plain; return 200 "bonjour \$arg_nom\n"; }
  }
}
EOF
"${EPINGLER_SERVEUR[@]}" "$NGINX" -p "$TRAVAIL/nginx" -c "$TRAVAIL/nginx/nginx.conf" &
PID_NGINX=$!

"${EPINGLER_SERVEUR[@]}" "$BANC" --port 0 --racine "$TRAVAIL/www" > "$TRAVAIL/port" &
PID_BANC=$!

attendre() {  # url: up to 10 s
  for _ in $(seq 100); do
    curl -s -o /dev/null --max-time 1 "$1" && return 0
    sleep 0.1
  done
  echo "server not answering: $1" >&2
  exit 1
}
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

#!/bin/bash
# Two builds of our HTTP server and nginx (one worker) under the same wrk load
# in one run: each round measures the three servers one after the other, the
# old and the new build taking turns to go first, so that a burst of load on
# the machine hits both builds alike. For each case it prints, per server, the
# median and [min-max] of requests per second, of CPU time per request
# (user and system, from /proc) and of the p99 latency, then each build's
# share of nginx's requests per second and its p99 over nginx's, and the new
# build against the old one, round by round, as median [min-max]. A bound that the spread straddles is
# not shown.
#   bench/http/alterner_serveurs.sh OLD_BUILD NEW_BUILD [DUREE_S] [CONNEXIONS]
# Environment: TOURS (5) rounds; FILS (4) wrk threads; CPUS_SERVEUR (e.g. "2")
# pins every server to the same cores with taskset, CPUS_WRK (e.g. "4-7") the
# load generator apart; CAS (a pattern) measures only the matching cases;
# DETAIL=1 prints every run.
# Not run in CI.
set -euo pipefail

ANCIEN="${1:?old build folder}/tools/serveurhttp_banc"
NOUVEAU="${2:?new build folder}/tools/serveurhttp_banc"
DUREE=${3:-5}
CONNEXIONS=${4:-64}
FILS=${FILS:-4}
TOURS=${TOURS:-5}
for b in "$ANCIEN" "$NOUVEAU"; do
  [ -x "$b" ] || { echo "missing $b (build target serveurhttp_banc)" >&2; exit 1; }
done
command -v wrk >/dev/null || { echo "wrk is not installed" >&2; exit 1; }
NGINX=$(command -v nginx || echo /usr/sbin/nginx)
[ -x "$NGINX" ] || { echo "nginx is not installed" >&2; exit 1; }

. "$(dirname "$0")/nginx_commun.sh"

demarrer() {  # binary name: starts one bench server, sets PORT_<name> and PID_<name>
  "${EPINGLER_SERVEUR[@]}" "$1" --port 0 --racine "$TRAVAIL/www" > "$TRAVAIL/port.$2" &
  local pid=$!
  PIDS+=("$pid")
  for _ in $(seq 100); do [ -s "$TRAVAIL/port.$2" ] && break; sleep 0.1; done
  printf -v "PORT_$2" '%s' "$(head -1 "$TRAVAIL/port.$2")"
  printf -v "PID_$2" '%s' "$pid"
}
demarrer "$ANCIEN" ancien
demarrer "$NOUVEAU" nouveau

for p in "$PORT_NGINX" "$PORT_ancien" "$PORT_nouveau"; do attendre "http://127.0.0.1:$p/petit.html"; done
PID_TRAVAILLEUR=$(pgrep -P "$PID_NGINX" | head -1)  # the one nginx worker

for chemin in /petit.html /grand.html "/dynamique?nom=x"; do
  a=$(curl -s --compressed "http://127.0.0.1:$PORT_NGINX$chemin" | md5sum)
  for p in "$PORT_ancien" "$PORT_nouveau"; do
    b=$(curl -s --compressed "http://127.0.0.1:$p$chemin" | md5sum)
    [ "$a" = "$b" ] || echo "warning: answers differ for $chemin on port $p" >&2
  done
done

tics() { awk '{print $14 + $15}' "/proc/$1/stat"; }

mesurer() {  # port path header server_pid -> "rps cpu_us_per_request p99_ms"
  local sortie avant cpu
  local entete=()
  [ -n "$3" ] && entete=(-H "$3")
  avant=$(tics "$4")
  sortie=$("${EPINGLER_WRK[@]}" wrk -t"$FILS" -c"$CONNEXIONS" -d"${DUREE}s" --latency "${entete[@]}" "http://127.0.0.1:$1$2")
  cpu=$(( $(tics "$4") - avant ))
  echo "$sortie" | awk -v t="$cpu" -v hz="$(getconf CLK_TCK)" '
    /requests in/ {n=$1} /Requests\/sec/ {r=$2}
    $1 == "99%" {v=$2; if (v ~ /us$/) {sub(/us/,"",v); v=v/1000} else if (v ~ /ms$/) {sub(/ms/,"",v)} else if (v ~ /s$/) {sub(/s/,"",v); v=v*1000}; p=v}
    END {printf "%s %.2f %s\n", r, t * 1e6 / hz / n, p}'
}

# "median [min-max]" of numbers on one line.
resume() {
  tr ' ' '\n' | grep . | sort -g | awk -v f="$1" '{v[NR]=$1} END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf f " [" f "-" f "]", m, v[1], v[NR] }'
}

echo "$TOURS rounds of ${DUREE} s, $CONNEXIONS connections, $FILS wrk threads; old $ANCIEN, new $NOUVEAU"
for cas in "statique 1 KiB|/petit.html|" "statique 100 KiB gzip|/grand.html|Accept-Encoding: gzip" "dynamique|/dynamique?nom=x|"; do
  IFS='|' read -r nom chemin entete <<< "$cas"
  [[ "$nom" =~ ${CAS:-.} ]] || continue
  declare -A rps=() cpu=() p99=()
  rapports_rps="" rapports_cpu="" part_ancien="" part_nouveau="" p99_ancien="" p99_nouveau=""
  for t in $(seq "$TOURS"); do
    if (( t % 2 )); then ordre="nginx ancien nouveau"; else ordre="nginx nouveau ancien"; fi
    for s in $ordre; do
      case $s in
        nginx) read -r r c l <<< "$(mesurer "$PORT_NGINX" "$chemin" "$entete" "$PID_TRAVAILLEUR")" ;;
        ancien) read -r r c l <<< "$(mesurer "$PORT_ancien" "$chemin" "$entete" "$PID_ancien")" ;;
        nouveau) read -r r c l <<< "$(mesurer "$PORT_nouveau" "$chemin" "$entete" "$PID_nouveau")" ;;
      esac
      rps[$s]="${rps[$s]:-} $r" cpu[$s]="${cpu[$s]:-} $c" p99[$s]="${p99[$s]:-} $l"
      eval "dernier_r_$s=$r dernier_c_$s=$c dernier_l_$s=$l"
    done
    rapports_rps="$rapports_rps $(awk -v a="$dernier_r_ancien" -v b="$dernier_r_nouveau" 'BEGIN {print b / a}')"
    rapports_cpu="$rapports_cpu $(awk -v a="$dernier_c_ancien" -v b="$dernier_c_nouveau" 'BEGIN {print b / a}')"
    part_ancien="$part_ancien $(awk -v a="$dernier_r_nginx" -v b="$dernier_r_ancien" 'BEGIN {print 100 * b / a}')"
    part_nouveau="$part_nouveau $(awk -v a="$dernier_r_nginx" -v b="$dernier_r_nouveau" 'BEGIN {print 100 * b / a}')"
    p99_ancien="$p99_ancien $(awk -v a="$dernier_l_nginx" -v b="$dernier_l_ancien" 'BEGIN {print b / a}')"
    p99_nouveau="$p99_nouveau $(awk -v a="$dernier_l_nginx" -v b="$dernier_l_nouveau" 'BEGIN {print b / a}')"
    [ "${DETAIL:-0}" = 1 ] && echo "  $nom round $t: nginx $dernier_r_nginx rps $dernier_c_nginx us;" \
      "old $dernier_r_ancien rps $dernier_c_ancien us; new $dernier_r_nouveau rps $dernier_c_nouveau us;" \
      "p99 nginx $dernier_l_nginx ms, old $dernier_l_ancien ms, new $dernier_l_nouveau ms" >&2
  done
  echo "$nom"
  for s in nginx ancien nouveau; do
    printf "  %-8s %s req/s   %s us/req   p99 %s ms\n" "$s" "$(echo "${rps[$s]}" | resume %.0f)" \
      "$(echo "${cpu[$s]}" | resume %.2f)" "$(echo "${p99[$s]}" | resume %.3f)"
  done
  printf "  %% of nginx's req/s in the same round: old %s, new %s\n" "$(echo "$part_ancien" | resume %.0f)" \
    "$(echo "$part_nouveau" | resume %.0f)"
  printf "  p99 over nginx's in the same round: old %s, new %s\n" "$(echo "$p99_ancien" | resume %.3f)" \
    "$(echo "$p99_nouveau" | resume %.3f)"
  printf "  new/old  req/s %s   us/req %s\n" "$(echo "$rapports_rps" | resume %.3f)" "$(echo "$rapports_cpu" | resume %.3f)"
  unset rps cpu p99
done

#!/bin/bash
# Wall-clock start of the interactive program against the headless one, by
# bench_DemarrageInteractif (spawn to the first request answered), in
# alternated pairs: each pair runs the bare start (Arg 0) then the
# interactive one (Arg 1), REPS repetitions each, pinned to CPUS while holding
# LOCK, and gives the two medians and their ratio; then, for each bench given
# (a build's, an older build's), the median of its pairs' ratios and their
# spread. Benches given together alternate pair by pair.
#   bench/demarrage_horloge.sh [-p PAIRS] [-r REPS] [-c CPUS] [-l LOCK] BENCH...
# Defaults: 7 pairs, 10 repetitions, cores 12-14, /tmp/quorvel-mesure-1214.lock.
# Not run in CI.
set -euo pipefail

PAIRES=7 REPS=10 CPUS=12-14 VERROU=/tmp/quorvel-mesure-1214.lock
while getopts "p:r:c:l:" o; do
  case $o in
    p) PAIRES=$OPTARG ;;
    r) REPS=$OPTARG ;;
    c) CPUS=$OPTARG ;;
    l) VERROU=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
(( $# > 0 )) || { echo "usage: $0 [-p PAIRS] [-r REPS] [-c CPUS] [-l LOCK] BENCH..." >&2; exit 2; }
command -v python3 >/dev/null || { echo "python3 is missing" >&2; exit 1; }

TRAVAIL=$(mktemp -d)
trap 'rm -rf "$TRAVAIL"' EXIT

# Median wall-clock milliseconds of one argument's repetitions.
mediane() {  # bench arg
  taskset -c "$CPUS" "$1" --benchmark_filter="/$2/" --benchmark_repetitions="$REPS" --benchmark_format=json \
    >"$TRAVAIL/sortie.json" 2>/dev/null
  python3 -c '
import json, statistics, sys
d = json.load(open(sys.argv[1]))
v = [b["real_time"] for b in d["benchmarks"] if b.get("run_type") == "iteration" and "error_occurred" not in b]
if not v: sys.exit("no figure from the bench")
print(f"{statistics.median(v):.3f}")' "$TRAVAIL/sortie.json"
}

declare -A ratios
for ((p = 1; p <= PAIRES; p++)); do
  exec 9>"$VERROU"
  flock 9
  for b in "$@"; do
    t0=$(mediane "$b" 0)
    t1=$(mediane "$b" 1)
    r=$(python3 -c "print(f'{$t1 / $t0:.3f}')")
    echo "pair $p $b: bare $t0 ms, interactive $t1 ms, ratio $r"
    ratios[$b]+="$r "
  done
  flock -u 9
  exec 9>&-
done
for b in "$@"; do
  python3 -c '
import statistics, sys
v = [float(x) for x in sys.argv[2:]]
print(f"{sys.argv[1]}: median ratio {statistics.median(v):.3f} (pairs from {min(v):.3f} to {max(v):.3f}, {len(v)} pairs)")' \
    "$b" ${ratios[$b]}
done

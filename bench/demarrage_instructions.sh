#!/bin/bash
# Instructions of the interactive program's start against the headless
# one's (the bare start), counted by callgrind: each program runs once
# ("-once": start-up, one turn of its loop, shut-down), offscreen, in a fresh
# HOME with the publication on port 0, given as its database server one that
# accepts and never answers, so that the interactive program builds and shows
# its main window. Runs alternate between the programs of each folder given,
# RUNS times (default 3); printed: each count, then for each folder the
# median of interactif / serveurhttp.
#   bench/demarrage_instructions.sh [RUNS] BIN_DIR...
# Not run in CI.
set -euo pipefail

RUNS=3
if [[ ${1:-} =~ ^[0-9]+$ ]]; then RUNS=$1; shift; fi
(( $# > 0 )) || { echo "usage: $0 [RUNS] BIN_DIR..." >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
command -v python3 >/dev/null || { echo "python3 is missing" >&2; exit 1; }

TRAVAIL=$(mktemp -d)
muet=""
trap '[ -n "$muet" ] && kill "$muet" 2>/dev/null; rm -rf "$TRAVAIL"' EXIT
python3 -c '
import socket, sys, time
s = socket.socket(); s.bind(("127.0.0.1", 0)); s.listen(64)
print(s.getsockname()[1], flush=True)
time.sleep(86400)' > "$TRAVAIL/port" &
muet=$!
for _ in $(seq 50); do [ -s "$TRAVAIL/port" ] && break; sleep 0.1; done
PORT=$(cat "$TRAVAIL/port")

# Instructions of one run of PROGRAM.
compter() {
  local home="$TRAVAIL/home-$RANDOM$RANDOM"
  mkdir -p "$home/.config/quorvel"
  echo '<?xml version="1.0"?><CONFIGURATION><PARAMETRESPUBLICATION><PORT>0</PORT></PARAMETRESPUBLICATION></CONFIGURATION>' \
    > "$home/.config/quorvel/serveurhttp.xcfg"
  HOME="$home" XDG_DATA_HOME= XDG_CONFIG_HOME= QT_QPA_PLATFORM=offscreen \
    valgrind --tool=callgrind --callgrind-out-file="$home/cg.out" "$1" -donnees "$home/d" -once 127.0.0.1 "$PORT" \
    > "$home/sortie" 2> "$home/valgrind.log" || { cat "$home/valgrind.log" >&2; return 1; }
  grep -E '^summary:|^totals:' "$home/cg.out" | head -1 | awk '{print $2}'
  rm -rf "$home"
}

declare -A ratios
for ((i = 1; i <= RUNS; i++)); do
  for dir in "$@"; do
    h=$(compter "$dir/serveurhttp")
    g=$(compter "$dir/interactif")
    r=$(python3 -c "print(f'{$g / $h:.4f}')")
    echo "run $i $dir: serveurhttp $h, interactif $g, ratio $r"
    ratios[$dir]+="$r "
  done
done
for dir in "$@"; do
  python3 -c "
import statistics, sys
v = [float(x) for x in sys.argv[2:]]
print(f'{sys.argv[1]}: median ratio {statistics.median(v):.4f} (from {min(v):.4f} to {max(v):.4f}, {len(v)} runs)')" \
    "$dir" ${ratios[$dir]}
done

#!/bin/bash
# Instructions of the web server's side of bench_LienBoutEnBout's start
# through the link (BM_DemarrageJusquAPublication, one iteration), counted by
# callgrind: what runs under the web server's start and the pumping
# (TBancLien::DemarrerServeurWeb, TBancLien::Pomper), less what the
# simulated database server does on the same event loop: its handling of
# each message (TKxServeur::SurMessage, the synchronous calls' answers
# included) and the steps that produce and send the base's stream
# (TKxServeur::EnvoyerStream's posted tasks). Unlike perf's sampled share
# (part_serveur_simule.sh), a count that repeats from run to run.
#   bench/lien/instructions_cote_web.sh BENCH_PROGRAM
# Environment: CALLGRIND_SORTIE=FILE keeps the callgrind file. Not run in CI.
set -euo pipefail

PROGRAMME=${1:?bench_LienBoutEnBout program}
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }
TRAVAIL=$(mktemp -d)
trap 'rm -rf "$TRAVAIL"' EXIT
SORTIE=${CALLGRIND_SORTIE:-$TRAVAIL/callgrind.out}

valgrind --tool=callgrind --callgrind-out-file="$SORTIE" '--toggle-collect=*TBancLien::Pomper*' \
  '--toggle-collect=*TBancLien::DemarrerServeurWeb*' "$PROGRAMME" \
  --benchmark_filter=BM_DemarrageJusquAPublication --benchmark_min_time=0.01 \
  >"$TRAVAIL/banc.txt" 2>"$TRAVAIL/valgrind.log" || { cat "$TRAVAIL/valgrind.log" >&2; exit 1; }
callgrind_annotate --inclusive=yes --auto=no --threshold=100 "$SORTIE" >"$TRAVAIL/inclusif.txt"
python3 - "$TRAVAIL/inclusif.txt" "$TRAVAIL/banc.txt" <<'PYEOF'
import re
import sys

lignes = open(sys.argv[1]).read().splitlines()
iterations = [l for l in open(sys.argv[2]) if l.startswith("BM_")]
if len(iterations) != 1 or not re.search(r"\s1$", iterations[0].strip()):
    sys.exit("expected one run of one iteration: " + "".join(iterations))
total = next(int(l.split()[0].replace(",", "")) for l in lignes if "PROGRAM TOTALS" in l)
# The server's entry points on the event loop; none runs inside another.
entrees = {
    "its messages": r"serverlink::TKxServeur::SurMessage\(",
    "its stream, produced": r"TKxServeur::EnvoyerStream\(int, serverlink::TypeGenreStream, unsigned int\)::\{lambda\(\)#1\}::operator\(\)\(\) const::\{lambda\(\)#1\}>::_M_invoke",
    "its stream, sent": r"TKxServeur::EnvoyerStream\(int, serverlink::TypeGenreStream, unsigned int\)::\{lambda\(\)#2\}>::_M_invoke",
}
serveur = 0
print(f"timed part, all: {total:,}")
for nom, motif in entrees.items():
    r = re.compile(motif)
    # A function split over its source and the headers inlined into it: its
    # largest entry is its whole count.
    n = max((int(l.split()[0].replace(",", "")) for l in lignes if r.search(l)), default=0)
    serveur += n
    print(f"  the simulated server, {nom}: {n:,}")
print(f"the web server's side: {total - serveur:,}")
PYEOF

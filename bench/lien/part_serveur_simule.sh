#!/bin/bash
# How much of bench_LienBoutEnBout's start through the link (the timed part
# of BM_DemarrageJusquAPublication: the web server's start and the pumping
# until its base is published) is the simulated database server producing
# and sending the base's stream, since both run on one event loop in one
# process and the bench times them together. perf samples the program's CPU
# time with call stacks; a sample of the timed part is the server's when a
# frame of its stack is the simulated server's or its link server's
# (tools::serveurbd, serverlink::TKxServeur), its kernel time for sending
# included. Each further PATTERN (an extended regular expression over the
# mangled names) gives the share of the timed part's samples under it, e.g.
# LireBaseRecue for the web server's load of the received stream. A sampled
# share, not a timing: it splits the bench's real time only as far as the
# program stays on the CPU (its CPU time is about its real time here).
#   bench/lien/part_serveur_simule.sh BENCH_PROGRAM [CPUS] [PATTERN...]
# Environment: FREQUENCE (2000) samples per second. Not run in CI.
set -euo pipefail

PROGRAMME=${1:?bench_LienBoutEnBout program}
CPUS=${2:-}
shift $(( $# < 2 ? $# : 2 ))
command -v perf >/dev/null || { echo "perf is not installed" >&2; exit 1; }
epingler=()
[ -n "$CPUS" ] && epingler=(taskset -c "$CPUS")

TRAVAIL=$(mktemp -d)
trap 'rm -rf "$TRAVAIL"' EXIT
"${epingler[@]}" perf record -q -F "${FREQUENCE:-2000}" --call-graph dwarf,32768 -o "$TRAVAIL/perf.data" \
  "$PROGRAMME" --benchmark_filter='BM_DemarrageJusquAPublication' >"$TRAVAIL/banc.txt" 2>"$TRAVAIL/perf.log" ||
  { cat "$TRAVAIL/perf.log" >&2; exit 1; }
perf script -i "$TRAVAIL/perf.data" -F ip,sym --no-demangle --no-inline 2>/dev/null >"$TRAVAIL/piles.txt"
grep '^BM_' "$TRAVAIL/banc.txt" || true
python3 - "$TRAVAIL/piles.txt" "$@" <<'PYEOF'
import re
import sys

# The timed part: under the web server's start or the pumping, not the
# bench's set-up (the server's own start, the fixture's constructor).
dans = re.compile(r"TBancLien6Pomper|TBancLien18DemarrerServeurWeb")
hors = re.compile(r"TBancLien15DemarrerServeurE|TBancC2")
serveur = re.compile(r"N5tools9serveurbd|N10serverlink10TKxServeur[0-9]")
motifs = [(m, re.compile(m)) for m in sys.argv[2:]]
n = s = 0
parts = {m: 0 for m, _ in motifs}
for pile in open(sys.argv[1]).read().split("\n\n"):
    noms = [l.split(None, 1)[1] for l in pile.strip().split("\n") if len(l.split(None, 1)) > 1]
    if not any(dans.search(x) for x in noms) or any(hors.search(x) for x in noms):
        continue
    n += 1
    s += any(serveur.search(x) for x in noms)
    for m, r in motifs:
        parts[m] += any(r.search(x) for x in noms)
if n == 0:
    sys.exit("no sample in the timed part")
print(f"samples of the timed part: {n}")
print(f"  the simulated server's: {s} ({100 * s / n:.1f} %)")
print(f"  the web server's side: {n - s} ({100 * (n - s) / n:.1f} %)")
for m, _ in motifs:
    print(f"  under {m}: {parts[m]} ({100 * parts[m] / n:.1f} %)")
PYEOF

#!/bin/bash
# Instructions executed inside each benchmark function of one bench program,
# counted by callgrind with their callees: unlike wall time on a shared
# machine, the count of one binary repeats to a few parts per million, so two
# builds can be held to a bound of a few percent. The counts are comparable
# only for benchmarks that run a fixed number of iterations (registered with
# ->Iterations(N)): the adaptive count of the others depends on timing.
#   bench/instructions_banc.sh BENCH_PROGRAM [FILTER] [FUNCTION_PATTERN...]
# FILTER is passed as --benchmark_filter (default: all). Each FUNCTION_PATTERN
# (an extended regular expression over callgrind's function names) adds the
# counts of the matching functions, e.g. a set-up step to subtract or the
# calls made inside a measured loop. Environment: CALLGRIND_SORTIE=FILE keeps
# the callgrind file (for callgrind_annotate).
# Not run in CI.
set -euo pipefail

PROGRAMME=${1:?bench program}
FILTRE=${2:-.}
shift $(( $# < 2 ? $# : 2 ))
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 1; }

TRAVAIL=$(mktemp -d)
trap 'rm -rf "$TRAVAIL"' EXIT
SORTIE=${CALLGRIND_SORTIE:-$TRAVAIL/callgrind.out}

valgrind --tool=callgrind --callgrind-out-file="$SORTIE" "$PROGRAMME" --benchmark_filter="$FILTRE" \
  > "$TRAVAIL/banc.txt" 2> "$TRAVAIL/valgrind.log" || { cat "$TRAVAIL/valgrind.log" >&2; exit 1; }
callgrind_annotate --inclusive=yes --tree=caller --auto=no --threshold=100 "$SORTIE" > "$TRAVAIL/inclusif.txt"

echo "the program's report (times are valgrind's):"
grep -E '^(BM_|Benchmark)' "$TRAVAIL/banc.txt" | sed 's/^/  /'
# Each function matched, with its callers: the count it adds under each
# caller ("<", with the number of calls) and its whole count ("*"). The entry
# under the function's own source file is its whole count; code inlined from
# a header shows as a further entry under the header's name, a part of that
# whole, not to be added to it. Entries under a million instructions are left
# out.
motifs=("BM_[A-Za-z0-9_]+\\(" "$@")
for m in "${motifs[@]}"; do
  echo "inclusive instructions, functions matching $m:"
  awk -v motif="$m" '
    function net(l) { gsub(/\/[^ :]*\/\.\.\//, "", l); sub(/ \[[^]]*\]$/, "", l); sub(/\([ 0-9.]+%\) +/, "", l); return l }
    /^$/ { if (garder) printf "%s", bloc; bloc = ""; garder = 0; next }
    { bloc = bloc "  " net($0) "\n" }
    / \* / { f = $0; sub(/^.* \*  [^:]*:/, "", f); n = $1; gsub(",", "", n)
              if (f ~ motif && n + 0 >= 1000000) garder = 1 }
    END { if (garder) printf "%s", bloc }' "$TRAVAIL/inclusif.txt"
done

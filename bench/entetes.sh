#!/usr/bin/env bash
# Which headers cost the build most: for every header, project's or system's,
# the number of translation units that reach it (from Ninja's recorded
# dependencies) times the lines it preprocesses to on its own.
#
#   bench/entetes.sh [BUILD_DIR] [N]       default: build, top 40
#
# BUILD_DIR must have been configured and built once (Ninja records a unit's
# headers only when it compiles it). CANDIDATS (default 400) bounds how many
# of the most reached headers get preprocessed; a header that reaches few
# units cannot top the table anyway. FILTRE, an extended regular expression,
# keeps only the headers whose absolute path matches it (FILTRE="$PWD/" for
# the project's own). Lines marked '?' come from a header that
# does not preprocess alone (an internal part of another one): its count is
# whatever came out before the error.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
dossier=${1:-build}
haut=${2:-40}
candidats=${CANDIDATS:-400}
filtre=${FILTRE:-}
[ -f "$dossier/build.ninja" ] || { echo "entetes.sh: $dossier is no configured Ninja build folder" >&2; exit 2; }
dossier=$(cd "$dossier" && pwd)

travail=$(mktemp -d /tmp/entetes.XXXXXX)
trap 'rm -rf "$travail"' EXIT

ninja -C "$dossier" -t deps >"$travail/deps"

# Each spelling of a path, as the compiler wrote it (relative to the build
# folder or absolute), to one canonical absolute path.
grep '^    ' "$travail/deps" | sed 's/^ *//' | sort -u >"$travail/graphies"
(cd "$dossier" && tr '\n' '\0' <"$travail/graphies" | xargs -0 realpath -m --) >"$travail/canoniques"
paste "$travail/graphies" "$travail/canoniques" >"$travail/carte"

# Units per header: a unit is an object target; its own source is not counted.
awk -F'\t' -v filtre="$filtre" '
  NR == FNR { canon[$1] = $2; next }
  /^[^ ].*: #deps/ { unite = ($1 ~ /\.o: #deps/); split("", vu); next }
  unite && /^    / {
    sub(/^ +/, "")
    c = canon[$0]
    if (c ~ /\.(c|cc|cpp|cxx)$/ || (c in vu)) next
    vu[c] = 1
    n[c]++
  }
  END { for (c in n) if (filtre == "" || c ~ filtre) printf "%d\t%s\n", n[c], c }
' "$travail/carte" "$travail/deps" | sort -t$'\t' -k1,1nr >"$travail/tous"
head -n "$candidats" "$travail/tous" >"$travail/atteints"

[ -s "$travail/atteints" ] || { echo "entetes.sh: no dependencies recorded in $dossier: build it once first" >&2; exit 2; }

# Preprocessed lines of each candidate alone, in parallel.
export racine dossier
cut -f2 "$travail/atteints" | tr '\n' '\0' | xargs -0 -P "$(nproc)" -n 1 bash -c '
  sortie=$(mktemp)
  if g++ -std=c++20 -E -I"$racine" -I"$dossier/genere" -x c++ "$1" >"$sortie" 2>/dev/null; then marque=""; else marque="?"; fi
  printf "%s\t%s%s\n" "$1" "$(wc -l <"$sortie")" "$marque"
  rm -f "$sortie"
' _ >"$travail/lignes"

awk -F'\t' -v rac="$racine/" -v bld="$dossier/" '
  NR == FNR { lignes[$1] = $2; next }
  {
    l = lignes[$2]; nombre = l; sub(/\?$/, "", nombre)
    nom = $2
    if (index(nom, bld) == 1) nom = "<build>/" substr(nom, length(bld) + 1)
    else if (index(nom, rac) == 1) nom = substr(nom, length(rac) + 1)
    printf "%s\t%d\t%s\t%.0f\n", nom, $1, l, $1 * nombre
  }
' "$travail/lignes" "$travail/atteints" | sort -t$'\t' -k4,4nr >"$travail/classes"
head -n "$haut" "$travail/classes" >"$travail/table"

largeur=$(awk -F'\t' 'BEGIN { m = 6 } length($1) > m { m = length($1) } END { print m }' "$travail/table")
printf "%-${largeur}s  %6s  %8s  %12s\n" header units lines product
awk -F'\t' -v w="$largeur" '{ printf "%-" w "s  %6d  %8s  %12d\n", $1, $2, $3, $4 }' "$travail/table"

#!/usr/bin/env bash
# Writes the order in which the web server program's link lays out its
# functions (serveurhttp/ordre-sections.txt, read by gold's
# --section-ordering-file): the functions one start on the demo schools runs
# (the base's load, the tables' and services' setting up), recorded under
# callgrind, come first and together, so a process maps those pages instead
# of a page here and there across the whole program (and the kernel's
# fault-around with each of them). Functions missing from the list (new
# ones, renamed ones) only fall back to the usual place: the list is to be
# written again from time to time, never needed to build.
#   tools/ordre_sections.sh [BUILD_DIR] [OUTPUT]
# BUILD_DIR: a build of serveurhttp, serveurbd and GenerateurBaseDemo with
# the usual options (one section per function). Needs valgrind.
set -euo pipefail

SOURCE=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-build}" && pwd)
SORTIE=${2:-$SOURCE/serveurhttp/ordre-sections.txt}
PROGRAMME="$BUILD/bin/serveurhttp"
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }

TRAVAIL=$(mktemp -d /tmp/ordre-sections-XXXXXX)
trap 'rm -rf "$TRAVAIL"' EXIT

# One program per demo school size, each under callgrind with every
# instruction's address.
EMPREINTE_OUTIL="valgrind --tool=callgrind --dump-instr=yes --compress-pos=no --compress-strings=no --callgrind-out-file=$TRAVAIL/cg.%p" \
  bash "$SOURCE/bench/http/empreinte.sh" "$BUILD" 1 "120 1500" >/dev/null

# Addresses the program's own code ran at: cost lines of functions whose
# object is the program (absolute addresses: the program is not
# position-independent).
cat "$TRAVAIL"/cg.* | awk -v prog="$PROGRAMME" '
  /^ob=/ { dans = (substr($0, 4) == prog); next }
  /^(fn|fl|fi|fe|cob|cfi|cfl|cfn|calls)=/ { next }
  dans && /^0x[0-9a-f]+ / { print substr($1, 3) }' | sort -u |
  awk '{ v = 0; s = tolower($1); for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
         printf "%.0f\n", v }' | sort -n -u >"$TRAVAIL/adresses"

# The function symbols holding them, by address (aliases and folded copies
# share one).
nm -n -S --defined-only "$PROGRAMME" | awk 'NF == 4 && $3 ~ /^[tTwW]$/ { print $1, $2, $4 }' >"$TRAVAIL/symboles"
awk '
  function hex(s,   i, c, v) { v = 0; s = tolower(s)
    for (i = 1; i <= length(s); i++) { c = index("0123456789abcdef", substr(s, i, 1)) - 1; v = v * 16 + c }
    return v }
  NR == FNR { debut[NR] = hex($1); fin[NR] = debut[NR] + hex($2); nom[NR] = $3; n = NR; next }
  { a = $1 + 0
    while (k < n && fin[k + 1] <= a) k++
    for (j = k + 1; j <= n && debut[j] <= a; j++) if (a < fin[j]) print nom[j] }' \
  "$TRAVAIL/symboles" "$TRAVAIL/adresses" | awk '!vu[$0]++' >"$TRAVAIL/executees"

# The input sections they come from, as the compiler named them: a cold part
# (name.cold) lies in .text.unlikely.name, as does a function the compiler
# found cold; static constructors are grouped by the first line whatever
# their names.
find "$BUILD" -name '*.o' -print0 |
  xargs -0 -n 200 readelf -SW 2>/dev/null | grep -o ' \.text\.[^ ]*' | sed 's/^ //' | sort -u >"$TRAVAIL/sections"
{
  echo '.text.startup.*'
  awk '{ if (sub(/\.cold$/, "")) print ".text.unlikely." $0; else print ".text." $0 "\n.text.unlikely." $0 "\n.text.hot." $0 }' "$TRAVAIL/executees" |
    awk 'NR == FNR { existe[$0] = 1; next } existe[$0] && !vu[$0]++' "$TRAVAIL/sections" -
} >"$SORTIE"
echo "$(($(wc -l <"$SORTIE") - 1)) sections of $(wc -l <"$TRAVAIL/executees") functions run -> $SORTIE"

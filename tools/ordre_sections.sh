#!/usr/bin/env bash
# Writes the order in which the web server program's link lays out its
# functions and its read-only data (programs/serveurhttp/ordre-sections.txt, read by
# gold's --section-ordering-file): what one start on the demo schools runs
# and reads (the base's load, the tables' and services' setting up, their
# vtables), recorded under valgrind, comes first and together, so a process
# maps those pages instead of a page here and there across the whole program
# (and the kernel's fault-around with each of them). Sections missing from
# the list (new functions, renamed ones) only fall back to the usual place:
# the list is to be written again from time to time, never needed to build.
#   tools/ordre_sections.sh [BUILD_DIR] [OUTPUT]
# BUILD_DIR: a build of serveurhttp, serveurbd and GenerateurBaseDemo with
# the usual options (one section per function and datum). Needs valgrind and
# a C compiler; takes about a quarter of an hour (the data's pass traces
# every memory access of a start on the small school).
#   tools/ordre_sections.sh -interactif [BUILD_DIR] [OUTPUT]
# The interactive program's (programs/interactif/ordre-sections.txt): the
# functions of one start up to its main window shown (offscreen, "-once",
# given a database server that never answers), then its type descriptions,
# which the loader relocates at each start; a minute or so.
set -euo pipefail

INTERACTIF=""
if [ "${1:-}" = "-interactif" ]; then INTERACTIF=1; shift; fi
SOURCE=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-build}" && pwd)
if [ -n "$INTERACTIF" ]; then
  SORTIE=${2:-$SOURCE/programs/interactif/ordre-sections.txt}
  PROGRAMME="$BUILD/bin/interactif"
else
  SORTIE=${2:-$SOURCE/programs/serveurhttp/ordre-sections.txt}
  PROGRAMME="$BUILD/bin/serveurhttp"
fi
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }

TRAVAIL=$(mktemp -d /tmp/ordre-sections-XXXXXX)
trap 'rm -rf "$TRAVAIL"' EXIT

# Hexadecimal to decimal, exact below 2^53 (addresses of a program that is
# not position-independent).
DECIMAL='function dec(s,   i, v) { v = 0; s = tolower(s)
  for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
  return v }'

# --- functions: one program per demo school size (or the interactive
# program's start) under callgrind, with every instruction's address.
CALLGRIND="valgrind --tool=callgrind --dump-instr=yes --compress-pos=no --compress-strings=no --callgrind-out-file=$TRAVAIL/cg.%p"
if [ -n "$INTERACTIF" ]; then
  # A database server that accepts and never answers: the link keeps
  # connecting and the main window shows.
  python3 -c '
import socket, sys, time
s = socket.socket(); s.bind(("127.0.0.1", 0)); s.listen(64)
print(s.getsockname()[1], flush=True)
time.sleep(3600)' >"$TRAVAIL/port" &
  muet=$!
  trap 'kill "$muet" 2>/dev/null; rm -rf "$TRAVAIL"' EXIT
  for _ in $(seq 50); do [ -s "$TRAVAIL/port" ] && break; sleep 0.1; done
  mkdir -p "$TRAVAIL/home/.config/quorvel"
  echo '<?xml version="1.0"?><CONFIGURATION><PARAMETRESPUBLICATION><PORT>0</PORT></PARAMETRESPUBLICATION></CONFIGURATION>' \
    >"$TRAVAIL/home/.config/quorvel/serveurhttp.xcfg"
  HOME="$TRAVAIL/home" XDG_DATA_HOME= XDG_CONFIG_HOME= QT_QPA_PLATFORM=offscreen \
    $CALLGRIND "$PROGRAMME" -donnees "$TRAVAIL/home/d" -once 127.0.0.1 "$(cat "$TRAVAIL/port")" >/dev/null 2>&1
else
  EMPREINTE_OUTIL="$CALLGRIND" bash "$SOURCE/bench/http/empreinte.sh" "$BUILD" 1 "120 1500" >/dev/null
fi
# Addresses the program's own code ran at: cost lines of functions whose
# object is the program.
cat "$TRAVAIL"/cg.* | awk -v prog="$PROGRAMME" "$DECIMAL"'
  /^ob=/ { dans = (substr($0, 4) == prog); next }
  /^(fn|fl|fi|fe|cob|cfi|cfl|cfn|calls)=/ { next }
  dans && /^0x[0-9a-f]+ / && !vu[$1]++ { printf "%.0f\n", dec(substr($1, 3)) }' | sort -n >"$TRAVAIL/code"

if [ -z "$INTERACTIF" ]; then
  # --- read-only data: every load and store of a start on the small school
  # under lackey (slow: the programs wait longer for it), kept as the 64-byte
  # lines of the relocated read-only data they fall in.
  relro=$(readelf -SW "$PROGRAMME" | awk '$2 ~ /^\.data\.rel\.ro/ || $3 ~ /^\.data\.rel\.ro/ {
    for (i = 1; i <= NF; i++) if ($i == "PROGBITS") { print $(i + 1), $(i + 3) } }')
  [ -n "$relro" ] || { echo "no read-only data sections in $PROGRAMME" >&2; exit 1; }
  debut=$(awk "$DECIMAL"' { d = dec($1); if (!m || d < m) m = d } END { printf "%x", m }' <<<"$relro")
  fin=$(awk "$DECIMAL"' { f = dec($1) + dec($2); if (f > m) m = f } END { printf "%x", m }' <<<"$relro")
  cat >"$TRAVAIL/lignes.c" <<'C'
#include <stdio.h>
#include <stdlib.h>
/* lackey's " L addr,size" lines (and S, M) in [lo, hi): the 64-byte lines touched. */
int main(int argc, char** argv) {
  unsigned long lo = strtoul(argv[1], 0, 16), hi = strtoul(argv[2], 0, 16);
  unsigned char* vu = calloc((hi - lo) / 64 + 1, 1);
  char l[512];
  while (fgets(l, sizeof l, stdin)) {
    if (l[0] != ' ' || (l[1] != 'L' && l[1] != 'S' && l[1] != 'M')) continue;
    unsigned long a = strtoul(l + 3, 0, 16);
    if (a >= lo && a < hi) vu[(a - lo) / 64] = 1;
  }
  for (unsigned long i = 0; i <= (hi - lo) / 64; i++)
    if (vu[i]) printf("%lu\n", lo + i * 64);
  return 0;
}
C
  "${CC:-cc}" -O2 -o "$TRAVAIL/lignes" "$TRAVAIL/lignes.c"
  mkfifo "$TRAVAIL/trace"
  "$TRAVAIL/lignes" "$debut" "$fin" <"$TRAVAIL/trace" >"$TRAVAIL/donnees" &
  lecteur=$!
  EMPREINTE_ATTENTE=3600 EMPREINTE_OUTIL="valgrind --tool=lackey --trace-mem=yes --log-file=$TRAVAIL/trace" \
    bash "$SOURCE/bench/http/empreinte.sh" "$BUILD" 1 120 >/dev/null
  wait "$lecteur"
else
  : >"$TRAVAIL/donnees"
fi

# Symbols holding those addresses, by start (functions: holding the
# address; data: overlapping the line); aliases and folded copies share one.
symboles() {  # types
  nm -n -S --defined-only "$PROGRAMME" | awk -v t="$1" "$DECIMAL"'
    NF == 4 && index(t, $3) { printf "%.0f %.0f %s\n", dec($1), dec($1) + dec($2), $4 }'
}
toucher() {  # symbols, addresses, width
  awk -v large="$3" '
    NR == FNR { debut[NR] = $1; fin[NR] = $2; nom[NR] = $3; n = NR; next }
    { a = $1 + 0
      while (k < n && fin[k + 1] <= a) k++
      for (j = k + 1; j <= n && debut[j] < a + large; j++) if (a < fin[j]) print nom[j] }' "$1" "$2" | awk '!vu[$0]++'
}
symboles tTwW >"$TRAVAIL/fonctions"
symboles dDvVrR >"$TRAVAIL/objets"
toucher "$TRAVAIL/fonctions" "$TRAVAIL/code" 1 >"$TRAVAIL/executees"
toucher "$TRAVAIL/objets" "$TRAVAIL/donnees" 64 >"$TRAVAIL/lues"

# The input sections they come from, as the compiler named them: a cold part
# (name.cold) lies in .text.unlikely.name, as does a function the compiler
# found cold; static constructors are grouped by the first line whatever
# their names; read-only data with relocations lies in .data.rel.ro.name or
# .data.rel.ro.local.name.
find "$BUILD" -name '*.o' -print0 |
  xargs -0 -n 200 readelf -SW 2>/dev/null | grep -o ' \.\(text\|data\.rel\.ro\)\.[^ ]*' | sed 's/^ //' | sort -u >"$TRAVAIL/sections"
{
  echo '.text.startup.*'
  {
    awk '{ if (sub(/\.cold$/, "")) print ".text.unlikely." $0; else print ".text." $0 "\n.text.unlikely." $0 "\n.text.hot." $0 }' "$TRAVAIL/executees"
    awk '{ print ".data.rel.ro." $0 "\n.data.rel.ro.local." $0 }' "$TRAVAIL/lues"
  } | awk 'NR == FNR { existe[$0] = 1; next } existe[$0] && !vu[$0]++' "$TRAVAIL/sections" -
  # The interactive program's type descriptions point at the shared
  # runtime's: the loader writes each at every start, so they go together.
  if [ -n "$INTERACTIF" ]; then printf '%s\n' '.data.rel.ro._ZTI*' '.data.rel.ro.local._ZTI*'; fi
} >"$SORTIE"
echo "$(grep -c '^\.text' "$SORTIE") code sections of $(wc -l <"$TRAVAIL/executees") functions run," \
  "$(grep -c '^\.data' "$SORTIE") data sections of $(wc -l <"$TRAVAIL/lues") objects read -> $SORTIE"

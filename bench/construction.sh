#!/usr/bin/env bash
# Measures a cold build of the tree: every compile wrapped by /usr/bin/time,
# ccache off, in a scratch folder. Prints the compilers' total CPU seconds,
# the wall time, the three units of highest peak memory and the 20 slowest.
#
#   bench/construction.sh [-j N] [-- CMAKE_ARGS...]            the work tree
#   bench/construction.sh [-j N] REV [REV...] [-- CMAKE_ARGS...] each commit, in turn
#
# "." stands for the work tree among commits, so that `construction.sh HEAD~1 .`
# compares the commit before with the work tree in one run. SCRATCH names the
# scratch folder (default: a new one under /tmp, removed at the end unless
# GARDER=1, which keeps each build as SCRATCH/buildN beside its sources
# SCRATCH/srcN); JOURNAUX=DIR keeps each build's per-unit lines there.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
revs=()
cmake_args=()
while [ $# -gt 0 ]; do
  case $1 in
    -j) jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    --) shift; cmake_args=("$@"); break ;;
    *) revs+=("$1"); shift ;;
  esac
done
[ ${#revs[@]} -gt 0 ] || revs=(.)
[ -x /usr/bin/time ] || { echo "construction.sh: /usr/bin/time is missing (Debian package 'time')" >&2; exit 2; }

scratch=${SCRATCH:-$(mktemp -d /tmp/construction.XXXXXX)}
mkdir -p "$scratch"
[ "${GARDER:-0}" = 1 ] || trap 'rm -rf "$scratch"' EXIT

# The launcher: one line per compile, "object<TAB>elapsed<TAB>user<TAB>system<TAB>peak KiB".
lanceur=$scratch/mesurer-unite.sh
cat >"$lanceur" <<'EOF'
#!/usr/bin/env bash
sortie=?
prev=
for a in "$@"; do
  [ "$prev" = -o ] && sortie=$a
  prev=$a
done
mesure=$(mktemp)
set +e
/usr/bin/time -f '%e\t%U\t%S\t%M' -o "$mesure" "$@"
rc=$?
printf '%s\t%s\n' "$sortie" "$(tail -1 "$mesure")" >>"$CONSTRUCTION_JOURNAL"
rm -f "$mesure"
exit $rc
EOF
chmod +x "$lanceur"

mesurer() {
  local rev=$1 n=$2
  local src=$scratch/src$n bld=$scratch/build$n journal=$scratch/unites$n.tsv
  rm -rf "$src" "$bld"
  mkdir -p "$src"
  if [ "$rev" = . ]; then
    # The work tree as it stands, tracked and new files alike, without build folders.
    (cd "$racine" && git ls-files -co --exclude-standard -z | tar --null -T - -cf - | tar -xf - -C "$src")
    libelle="work tree ($(git -C "$racine" rev-parse --short HEAD)+)"
  else
    git -C "$racine" archive "$rev" | tar -xf - -C "$src"
    libelle="$(git -C "$racine" rev-parse --short "$rev") ($rev)"
  fi
  : >"$journal"
  cmake -S "$src" -B "$bld" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$lanceur" "${cmake_args[@]}" >"$scratch/cmake$n.log"
  local debut fin
  debut=$(date +%s.%N)
  # The benchmarks too, where a plain build leaves them out.
  local cibles=(all)
  ninja -C "$bld" -t targets all | grep -q '^benchmarks:' && cibles+=(benchmarks)
  CCACHE_DISABLE=1 CONSTRUCTION_JOURNAL=$journal ninja -C "$bld" -j "$jobs" "${cibles[@]}" >"$scratch/ninja$n.log" ||
    { tail -30 "$scratch/ninja$n.log"; echo "construction.sh: the build of $libelle failed" >&2; exit 1; }
  fin=$(date +%s.%N)
  if [ -n "${JOURNAUX:-}" ]; then mkdir -p "$JOURNAUX" && cp "$journal" "$JOURNAUX/unites$n.tsv"; fi
  # (no head in the pipes below: under pipefail, the sort it cuts off would fail the script)
  echo "== $libelle, -j $jobs"
  awk -F'\t' -v mur="$(awk -v a="$debut" -v b="$fin" 'BEGIN { print b - a }')" '
    { cpu += $3 + $4; n++ }
    END {
      printf "units compiled:         %d\n", n
      printf "compiler CPU seconds:   %.0f\n", cpu
      printf "wall seconds:           %.0f\n", mur
    }' "$journal"
  echo "highest peak memory (MB):"
  sort -t$'\t' -k5,5nr "$journal" | awk 'NR <= 3' | awk -F'\t' -v rac="$bld/" '{ sub(rac, "", $1); printf "  %7.0f  %s\n", $5 / 1024, $1 }'
  echo "slowest units (CPU s, peak MB):"
  awk -F'\t' '{ printf "%s\t%.1f\t%.0f\n", $1, $3 + $4, $5 / 1024 }' "$journal" | sort -t$'\t' -k2,2nr | awk 'NR <= 20' |
    awk -F'\t' -v rac="$bld/" '{ sub(rac, "", $1); printf "  %6.1f  %5d  %s\n", $2, $3, $1 }'
  echo "units above 1 GB: $(awk -F'\t' '$5 > 1048576' "$journal" | wc -l)"
  # GARDER=1 keeps each build (and its sources), to run its tests or benchmarks after.
  [ "${GARDER:-0}" = 1 ] || rm -rf "$bld" "$src"
}

n=0
for rev in "${revs[@]}"; do
  mesurer "$rev" "$n"
  n=$((n + 1))
done

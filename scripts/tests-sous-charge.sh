#!/usr/bin/env bash
# Runs a build's whole ctest suite on a loaded machine: a CPU load on every
# core, then several runs of the suite, each in a new random order, and each
# failing case reported with its output. The load ends with the runs, and in
# any case after DUREE_MAX seconds.
#
#   bash scripts/tests-sous-charge.sh [BUILD_DIR [ctest arguments...]]
#
# BUILD_DIR defaults to build. A sanitizer build (QUORVEL_SANITIZE on in its
# cache) runs as scripts/tests.sh runs it: the same sanitizer options, without
# the `lent` cases. Further arguments go to each ctest run, for instance
# `-R BoucleEvenements --repeat until-fail:200`.
#
# Environment: CHARGE (load processes, one per core by default), TOURS (runs,
# 3), JOBS (ctest -j, one per core), DUREE_MAX (seconds, 10800).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ $# -gt 0 ] && shift
[ -f "$build/CTestTestfile.cmake" ] || { echo "no ctest suite in $build: build it first" >&2; exit 2; }
coeurs=$(nproc)
charge=${CHARGE:-$coeurs}
tours=${TOURS:-3}
jobs=${JOBS:-$coeurs}
duree_max=${DUREE_MAX:-10800}

options=("$@")
if grep -q '^QUORVEL_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions="$PWD/tests/sanitizers/lsan.supp"
  options=(-LE lent "${options[@]}")
fi

journaux=$(mktemp -d)
pids=()
arreter() {
  [ ${#pids[@]} -gt 0 ] && kill "${pids[@]}" 2>/dev/null
  wait 2>/dev/null || true
  pids=()
}
trap arreter EXIT
trap 'exit 130' INT TERM HUP
for ((i = 0; i < charge; i++)); do
  timeout "$duree_max" bash -c 'while :; do :; done' &
  pids+=($!)
done
echo "load: $charge busy processes on $coeurs cores (at most ${duree_max}s); $tours runs, ctest -j $jobs"

echec=0
for ((tour = 1; tour <= tours; tour++)); do
  journal="$journaux/tour$tour.log"
  debut=$SECONDS
  if ctest --test-dir "$build" --schedule-random --output-on-failure -j "$jobs" "${options[@]}" >"$journal" 2>&1; then
    echo "run $tour: passed ($((SECONDS - debut)) s)"
    sed -n '/tests did not run/,$p' "$journal" | grep -i 'skipped' || true
    continue
  fi
  echec=1
  echo "run $tour: FAILED ($((SECONDS - debut)) s)"
  # A case's output follows its result line, up to the next result line.
  awk '/^ *([0-9]+\/[0-9]+ )?Test +#[0-9]+: / { dedans = ($0 !~ / Passed /) }
       /^ +Start +[0-9]+: / { next }
       /^[0-9]+% tests passed/ { dedans = 0 }
       dedans' "$journal"
  tail -n 30 "$journal" | sed -n '/tests passed/,$p'
done
arreter
rm -rf "$journaux"
exit "$echec"

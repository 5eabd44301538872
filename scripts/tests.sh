#!/usr/bin/env bash
# Builds and runs every test: the normal build, then the fast tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer (clang), with a short bounded
# run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/installer-dependances.sh
jobs=$(nproc)
# The C++ lines changed since the branch left origin/main follow .clang-format
# (scripts/verifier-format.sh). A fresh clone of main has none; without
# origin/main there is no base, and nothing is checked.
if base=$(git merge-base origin/main HEAD 2>/dev/null); then
  bash scripts/verifier-format.sh "$base"
fi
# A clone in any folder reuses the objects compiled from the same sources in
# another one on this machine (paths are hashed relative to the clone).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

# A build that fails says what the machine had left, builds the steps that
# failed again one at a time, then the rest with half the jobs: a compiler
# killed for want of memory or disk gives no message of its own, and a true
# compile error fails again alone, its message printed last.
construire() {
  local journal
  journal=$(mktemp)
  if ninja -C "$1" -j "$jobs" | tee "$journal"; then
    rm -f "$journal"
    return
  fi
  echo "build in $1 failed with $jobs jobs; memory and disk left:"
  free -m || true
  df -h . /tmp || true
  local echecs
  echecs=$(sed -n 's/^FAILED: \(\[code=[0-9]*\] \)\{0,1\}//p' "$journal")
  rm -f "$journal"
  if [ -n "$echecs" ]; then
    echo "the failed steps again, one at a time:" $echecs
    # shellcheck disable=SC2086 # one output path a word
    ninja -C "$1" -j 1 $echecs
  fi
  ninja -C "$1" -j $(( (jobs + 1) / 2 ))
}

# The cases run in lots, one process per share of a test program, as below:
# a process for each of thousands of cases cost most of this stage. Each case
# stays a test of its own (label cas) for `ctest -R Suite.Case`.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_LOTS="$jobs" >/dev/null
construire build
ctest --test-dir build --output-on-failure -j "$jobs" -LE '^cas$'

# The same batches as the build above, which compiled each header alone
# (QUORVEL_ENTETES_SEULES): a missing include has failed there already, so
# this one precompiles the lower layers' headers (QUORVEL_PCH_COUCHES). Its
# libraries are at -O1 (QUORVEL_OPTIMISATION_SANITIZER). The cases run in
# lots; the slow ones stay out.
CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQUORVEL_SANITIZE=ON -DQUORVEL_FUZZ=ON -DQUORVEL_BENCH=OFF -DQUORVEL_LOTS="$jobs" >/dev/null
construire build-asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions="$PWD/tests/sanitizers/lsan.supp" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE '^(lent|cas)$'

# Each fuzzer runs for a bounded time on its own seed folder (if any), several
# at once; inputs may pass the 16 KiB header limit, so that its refusals are
# fuzzed too. At -O1 our own code runs several times as many inputs a second
# as it did unoptimised, so 10 s each.
fuzz_un() {
  f=$1
  nom=$(basename "$f")
  corpus=$(mktemp -d)
  graines=tests/fuzz/${nom%_fuzz}
  set -- "$corpus"
  [ -d "$graines" ] && set -- "$corpus" "$graines"
  if "$f" -max_total_time=10 -rss_limit_mb=2048 -max_len=131072 "$@" 2>"$corpus.log"; then
    echo "fuzz: $nom passed"
    rm -rf "$corpus" "$corpus.log"
  else
    echo "fuzz: $nom FAILED"
    tail -50 "$corpus.log"
    return 1
  fi
}
export -f fuzz_un
shopt -s nullglob
fuzzers=(build-asan/*_fuzz)
if [ ${#fuzzers[@]} -gt 0 ]; then
  # Each fuzzer takes a core for its bounded time, in whole rounds: with one
  # fuzzer a core, 41 fuzzers on 8 cores ran a sixth round of one alone.
  tours=$(( ${#fuzzers[@]} / jobs ))
  [ "$tours" -lt 1 ] && tours=1
  ensemble=$(( (${#fuzzers[@]} + tours - 1) / tours ))
  printf '%s\n' "${fuzzers[@]}" | xargs -P "$ensemble" -I{} bash -c 'fuzz_un "$1"' _ {}
fi
echo "all tests passed"

#!/usr/bin/env bash
# Builds and runs every test: the normal build, then the fast tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer (clang), with a short bounded
# run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/installer-dependances.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

CC=clang CXX=clang++ cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DQUORVEL_SANITIZE=ON -DQUORVEL_FUZZ=ON -DQUORVEL_BENCH=OFF >/dev/null
ninja -C build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE lent

# Each fuzzer runs for a bounded time on its own seed folder (if any); inputs
# may pass the 16 KiB header limit, so that its refusals are fuzzed too.
shopt -s nullglob
for f in build-asan/*_fuzz; do
  nom=$(basename "$f")
  corpus=$(mktemp -d)
  graines=tests/fuzz/${nom%_fuzz}
  echo "fuzz: $nom"
  if [ -d "$graines" ]; then
    "$f" -max_total_time=20 -rss_limit_mb=2048 -max_len=131072 "$corpus" "$graines" 2>"$corpus.log" || { tail -50 "$corpus.log"; exit 1; }
  else
    "$f" -max_total_time=20 -rss_limit_mb=2048 -max_len=131072 "$corpus" 2>"$corpus.log" || { tail -50 "$corpus.log"; exit 1; }
  fi
  rm -rf "$corpus" "$corpus.log"
done
echo "all tests passed"

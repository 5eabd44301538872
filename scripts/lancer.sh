#!/usr/bin/env bash
# Builds the server and runs it on its embedded default.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/installer-dependances.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build -j "$(nproc)" serveurhttp
exec ./build/serveurhttp "$@"

#!/usr/bin/env bash
# Builds the server and runs it in the foreground on loopback, with its
# settings in the XDG configuration folder and its data (journals, published
# files) in the user's data folder unless "-donnees DIR" is given. It prints the address to open in a browser;
# Ctrl+C stops it. Extra arguments go to the program.
#   QUORVEL_BUILD  build folder (default: build)
#   QUORVEL_JOBS   parallel compile jobs (default: the number of cores)
set -euo pipefail
cd "$(dirname "$0")/.."
construction="${QUORVEL_BUILD:-build}"
bash scripts/installer-dependances.sh
cmake -S . -B "$construction" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$construction" -j "${QUORVEL_JOBS:-$(nproc)}" serveurhttp
exec "./$construction/serveurhttp" "$@"

#!/usr/bin/env bash
# Installs every Debian 12 package the build, the tests and the benchmarks need.
set -euo pipefail
paquets=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev lld
  libboost1.81-dev libssl-dev zlib1g-dev libjpeg62-turbo-dev libicu-dev
  libpugixml-dev libzip-dev libpng-dev libgif-dev libcairo2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 poppler-utils
  qt6-base-dev xvfb xauth imagemagick x11-utils xdotool
  curl openssl ccache python3 clang-format
)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
if [ ${#manquants[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi

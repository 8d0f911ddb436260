#!/usr/bin/env bash
# Installs what is missing, then configures and builds Zorvane.
#   scripts/build.sh                 normal build into build/
#   scripts/build.sh --sanitize      AddressSanitizer + UBSan build into build-asan/
# ZORVANE_WERROR=ON turns warnings into errors (CI sets it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
dir="$root/build"
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DZORVANE_WERROR=${ZORVANE_WERROR:-OFF}")
if [ "${1:-}" = "--sanitize" ]; then
  dir="$root/build-asan"
  options+=(-DZORVANE_SANITIZE=ON -DZORVANE_BENCHMARKS=OFF)
fi
cmake -S "$root" -B "$dir" "${options[@]}" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"

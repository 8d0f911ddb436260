#!/usr/bin/env bash
# Builds the Debian package of Zorvane: a release build without tests or
# benchmarks in build-package/, installed under /usr by CPack. Prints the
# path of the .deb; install it with: sudo apt install ./build-package/zorvane_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
dir="$root/build-package"
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DZORVANE_TESTS=OFF -DZORVANE_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/zorvane_*.deb

#!/usr/bin/env bash
# Builds Zorvane and starts it on the sample league folder (the program's
# folder, build/bin, where EXEMPLE.zrv is placed by the build).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
program="$root/build/bin/zorvane"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Aucun écran graphique (DISPLAY) : Zorvane démarre sous Xvfb, un écran virtuel."
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$program" "$@"
fi
exec "$program" "$@"

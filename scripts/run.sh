#!/usr/bin/env bash
# Builds Zorvane and starts it on the sample league: the build places
# EXEMPLE.zrv in the program's folder, build/bin, and the program opens a
# league given on its command line straight onto its match-day sheet.
# Arguments are passed on to the program instead (another league, Qt options).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
program="$root/build/bin/zorvane"
args=("$@")
if [ ${#args[@]} -eq 0 ]; then
  args=("$root/build/bin/EXEMPLE.zrv")
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Aucun écran graphique (DISPLAY) : Zorvane démarre sous Xvfb, un écran virtuel dont"
  echo "personne ne voit les fenêtres. Pour l'arrêter, avec l'écran virtuel : Ctrl+C dans ce"
  echo "terminal."
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$program" "${args[@]}"
fi
exec "$program" "${args[@]}"

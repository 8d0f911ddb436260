#!/usr/bin/env bash
# Installs the Debian packages Zorvane needs to build, test and run.
# Only what is missing is installed; when everything is there it prints nothing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation xvfb xauth
  clang-format git
  dpkg-dev file desktop-file-utils appstream lintian
  shared-mime-info xdg-utils libfile-mimeinfo-perl
  # Test tools the publishing tests use when they are there (they skip
  # without them): pdftotext/pdfinfo read the PDF back, chromium lays out the
  # site at a phone's width; python3-icalendar reads the calendars back.
  poppler-utils chromium python3-icalendar
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installation des paquets manquants : ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

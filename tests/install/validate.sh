#!/usr/bin/env bash
# Checks of the staged installation and of the Debian package, one per call:
#   validate.sh STAGE desktop     the desktop entry, with desktop-file-validate
#   validate.sh STAGE metainfo    the AppStream file, with appstreamcli --pedantic
#   validate.sh STAGE mime        the league file type: xdg-mime on a .zrv, and
#                                 the program it opens with
#   validate.sh DIR lintian       lintian --pedantic over the package in DIR
# Exit 77 (skipped) when the tool a check needs is not installed.
set -euo pipefail
where="$1"
what="$2"

need() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "$tool n'est pas installé : vérification sautée (scripts/install-deps.sh l'installe)."
      exit 77
    fi
  done
}

case "$what" in
  desktop)
    need desktop-file-validate
    output="$(desktop-file-validate "$where/usr/share/applications/org.zorvane.Zorvane.desktop" 2>&1)" ||
      { echo "$output"; exit 1; }
    echo "$output"
    # desktop-file-validate says "error" or "warning" and still exits 0 on
    # some of them: both count as a failure here.
    if grep -Eq ': (error|warning):' <<<"$output"; then
      exit 1
    fi
    ;;
  metainfo)
    need appstreamcli
    appstreamcli validate --pedantic --no-net "$where/usr/share/metainfo/org.zorvane.Zorvane.metainfo.xml"
    ;;
  mime)
    # xdg-mime asks File::MimeInfo's mimetype outside a known desktop.
    need xdg-mime mimetype update-mime-database update-desktop-database
    tmp="$(mktemp -d)"
    trap 'rm -rf "$tmp"' EXIT
    # A desktop of its own: the staged type and entry, nothing of the machine.
    mkdir -p "$tmp/data/mime/packages" "$tmp/data/applications" "$tmp/home" "$tmp/config" "$tmp/leagues"
    cp "$where"/usr/share/mime/packages/*.xml "$tmp/data/mime/packages/"
    cp "$where"/usr/share/applications/*.desktop "$tmp/data/applications/"
    update-mime-database "$tmp/data/mime"
    update-desktop-database "$tmp/data/applications"
    cp "$where/usr/share/zorvane/EXEMPLE.zrv" "$tmp/leagues/EXEMPLE.zrv"
    cp "$where/usr/share/zorvane/EXEMPLE.zrv" "$tmp/leagues/hiver.ZRV"
    xdg() {
      env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
        XDG_DATA_HOME="$tmp/home" XDG_DATA_DIRS="$tmp/data" XDG_CONFIG_HOME="$tmp/config" \
        XDG_CONFIG_DIRS="$tmp/config" xdg-mime "$@"
    }
    status=0
    for league in EXEMPLE.zrv hiver.ZRV; do
      type="$(xdg query filetype "$tmp/leagues/$league")"
      echo "$league : $type"
      [ "$type" = application/x-zorvane-league ] || status=1
    done
    default="$(xdg query default application/x-zorvane-league)"
    echo "application/x-zorvane-league : $default"
    [ "$default" = org.zorvane.Zorvane.desktop ] || status=1
    exit $status
    ;;
  lintian)
    need lintian
    # Errors and warnings fail; the pedantic and informational notes are
    # shown.
    debs=("$where"/zorvane_*.deb)
    lintian --pedantic --fail-on error,warning "${debs[@]}"
    ;;
  *)
    echo "usage : validate.sh STAGE desktop|metainfo|mime, validate.sh DIR lintian" >&2
    exit 2
    ;;
esac

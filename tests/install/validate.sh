#!/usr/bin/env bash
# Runs a validator over the staged installation: desktop entry or AppStream
# metainfo. Exit 77 (skipped) when the validator is not installed.
set -euo pipefail
stage="$1"
what="$2"
case "$what" in
  desktop)
    tool=desktop-file-validate
    args=("$stage/usr/share/applications/org.zorvane.Zorvane.desktop")
    ;;
  metainfo)
    tool=appstreamcli
    args=(validate --no-net "$stage/usr/share/metainfo/org.zorvane.Zorvane.metainfo.xml")
    ;;
  *)
    echo "usage : validate.sh STAGE desktop|metainfo" >&2
    exit 2
    ;;
esac
if ! command -v "$tool" >/dev/null; then
  echo "$tool n'est pas installé : vérification sautée (paquet desktop-file-utils ou appstream)."
  exit 77
fi
output="$("$tool" "${args[@]}" 2>&1)" || { echo "$output"; exit 1; }
echo "$output"
# desktop-file-validate says "error" or "warning" and still exits 0 on
# some of them: both count as a failure here.
if [ "$what" = desktop ] && grep -Eq ': (error|warning):' <<<"$output"; then
  exit 1
fi

#!/usr/bin/env bash
# Builds the Debian package of the build folder BUILD into OUT with CPACK
# (as scripts/package.sh does, from the build as it is) and checks its
# control part. Exit 77 (skipped) when dpkg's tools are not installed.
set -euo pipefail
build="$1"
out="$2"
cpack="$3"
for tool in dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool n'est pas installé : paquet non construit (paquet dpkg-dev)."
    exit 77
  fi
done
rm -rf "$out"
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
debs=("$out"/zorvane_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "Pas un seul paquet dans $out : ${debs[*]}"
  exit 1
fi
deb="${debs[0]}"
status=0
fail() {
  echo "$1"
  status=1
}

# What dpkg keeps of a removed package until it is purged (the "rc" state)
# are its conffiles and its postrm script: the package has neither, nor any
# other maintainer script.
control="$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed -e 's#^\./##' -e '/^$/d' | sort | tr '\n' ' ')"
[ "$control" = "control md5sums " ] || fail "Partie de contrôle : $control (attendu : control md5sums)"

field() {
  dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = zorvane ] || fail "Package : $(field Package)"
[ "$(field Maintainer)" = "Zorvane <zorvane@users.noreply.invalid>" ] || fail "Maintainer : $(field Maintainer)"
for dep in qt6-translations-l10n qt6-qpa-plugins fonts-liberation libqt6widgets6 libc6; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$(field Depends)" || fail "Depends sans $dep : $(field Depends)"
done
echo "$(basename "$deb") : $control"
exit $status

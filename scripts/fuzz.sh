#!/usr/bin/env bash
# Runs each fuzz target with libFuzzer for a given time.
#   scripts/fuzz.sh [SECONDS] [TARGET ...]     default: 60 s, every target
# Targets: league (league file), season (match-day file and tally), diary.
# The corpus grows in build-fuzz/corpus/TARGET (seeded from tests/fuzz/corpus);
# a crash is written to build-fuzz/crashes/TARGET: copy it into
# tests/fuzz/crashes/TARGET so that the replay test keeps it fixed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(league season diary)

"$root/scripts/install-deps.sh"
need=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo_cmd=(); [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

dir="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZORVANE_FUZZ=ON -DZORVANE_TESTS=OFF -DZORVANE_BENCHMARKS=OFF >/dev/null
for t in "${targets[@]}"; do
  cmake --build "$dir" --parallel "$(nproc)" --target "fuzz_$t" >/dev/null
done

for t in "${targets[@]}"; do
  corpus="$dir/corpus/$t"
  crashes="$dir/crashes/$t"
  mkdir -p "$corpus" "$crashes"
  cp -n "$root/tests/fuzz/corpus/$t/"* "$corpus/" 2>/dev/null || true
  echo "== fuzz_$t pendant $seconds s"
  "$dir/bin/fuzz_$t" "$corpus" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$crashes/" 2>&1 | grep -E "DONE|stat::|ERROR|SUMMARY|Done" || true
  if ls "$crashes"/* >/dev/null 2>&1; then
    echo "Plantage trouvé : $crashes"
    exit 1
  fi
done

#!/usr/bin/env bash
# Builds Zorvane and runs the whole test suite; window tests run on Qt's
# offscreen platform.
#   scripts/test.sh                  the normal build (build/)
#   scripts/test.sh --sanitize       the suite under AddressSanitizer + UBSan (build-asan/)
# Further arguments go to ctest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$root/build"
if [ "${1:-}" = "--sanitize" ]; then
  shift
  dir="$root/build-asan"
  "$root/scripts/build.sh" --sanitize
  # Qt's own libraries keep some allocations until exit; leaks are not what
  # this run looks for. Any other report stops the test that caused it.
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
  "$root/scripts/build.sh"
fi
cd "$dir"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" "$@"

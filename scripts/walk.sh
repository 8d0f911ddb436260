#!/usr/bin/env bash
# Random walks through the windows for as long as asked, before a release:
#   scripts/walk.sh [--minutes N] [--seed S] [--steps K]
# Each failing walk is shrunk and printed as steps to replay by hand and as a
# case for the replay table of tests/walk/walk_test.cpp. Uses the build in build/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
minutes=10
seed=1000
steps=60
while [ $# -gt 0 ]; do
  case "$1" in
    --minutes) minutes="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --steps) steps="$2"; shift 2 ;;
    *) echo "Usage: $0 [--minutes N] [--seed S] [--steps K]" >&2; exit 2 ;;
  esac
done
binary="$root/build/bin/walk_tests"
if [ ! -x "$binary" ]; then
  echo "walk_tests is not built: run scripts/build.sh first" >&2
  exit 1
fi
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
ZORVANE_WALK_MINUTES="$minutes" ZORVANE_WALK_SEED="$seed" ZORVANE_WALK_STEPS="$steps" \
  exec "$binary" --gtest_filter=Walk.LongRun

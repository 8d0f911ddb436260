#!/usr/bin/env bash
# Fails when a source file differs from the house style (.clang-format).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cd "$root"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "Mise en forme : conforme."

#!/usr/bin/env bash
# Installs what is missing, builds the release and the sanitizer (clang, with fuzz targets)
# configurations, and runs every test of both. This is what CI runs.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)
for preset in release asan-ubsan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
echo "All tests passed."

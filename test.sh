#!/usr/bin/env bash
# Installs what is missing, checks the include rule (tools/check-layers), builds and runs the
# tests. With no arguments: both configurations, release (gcc) and asan-ubsan (clang, with the
# fuzz targets), every test, then the browser build in headless chromium (web). This is what CI
# runs.
#   ./test.sh                 everything, as CI
#   ./test.sh release         one configuration (release, asan-ubsan, debug or web)
#   ./test.sh -R PATTERN      only the tests whose names match PATTERN (a ctest filter)
#   ./test.sh --help          this text
set -euo pipefail
cd "$(dirname "$0")"
usage() { sed -n '2,9s/^# \{0,1\}//p' "$0"; }
presets=()
filter=()
while [ $# -gt 0 ]; do
  case "$1" in
    -h|--help) usage; exit 0 ;;
    -R) [ $# -ge 2 ] || { echo "test.sh: -R needs a PATTERN" >&2; exit 2; }
        filter=(-R "$2"); shift ;;
    release|asan-ubsan|debug|web) presets+=("$1") ;;
    *) echo "test.sh: unknown argument '$1'" >&2; usage >&2; exit 2 ;;
  esac
  shift
done
# A test filter names desktop tests; the browser's run whole.
if [ ${#presets[@]} -eq 0 ]; then
  presets=(release asan-ubsan)
  [ ${#filter[@]} -gt 0 ] || presets+=(web)
fi
scripts/install-deps.sh
tools/check-layers
jobs=$(nproc)
for preset in "${presets[@]}"; do
  echo "== $preset"
  if [ "$preset" = web ]; then
    scripts/test-web.sh
    continue
  fi
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs" "${filter[@]}"
done
echo "All tests passed."

#!/usr/bin/env bash
# Builds the browser build and plays it in Debian's headless chromium (tests/web, through
# playwright-core from npm, which is pointed at that chromium and downloads no browser).
# Where chromium cannot be installed, says so and skips the browser tests.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
need=()
dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed" || need+=(chromium)
command -v node >/dev/null || need+=(nodejs)
command -v npm >/dev/null || need+=(npm)
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  if ! { "${sudo_cmd[@]}" apt-get update -qq &&
         DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"; }; then
    echo "== web: SKIPPED: chromium (or node) cannot be installed on this machine, so the browser tests do not run"
    exit 0
  fi
fi
jobs=$(nproc)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target vellmoor-content vellmoor_bundles
scripts/build-web-deps.sh -j"$jobs" >/dev/null
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
CHROMIUM=$(command -v chromium) node --test --test-reporter=spec tests/web/

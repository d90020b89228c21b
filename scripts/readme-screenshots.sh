#!/usr/bin/env bash
# Makes the README's pictures from the game itself: each scripts/screenshots/*.sim plays the real
# game headless and draws a frame with the software renderer into docs/screenshots/.
#   scripts/readme-screenshots.sh [BUILD_DIR]     (default: build/release, built by ./run.sh --build-only)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
bin="$build/bin/vellmoor"
[ -x "$bin" ] || { echo "no $bin: run ./run.sh --build-only first" >&2; exit 2; }
out="$root/docs/screenshots"
mkdir -p "$out"
cd "$out"
for script in "$root"/scripts/screenshots/*.sim; do
  echo "== $(basename "$script" .sim)"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$bin" sim --log /dev/null --package "$build/bin/vellmoor.pak" "$script" >/dev/null
done
ls -1 "$out"/*.png

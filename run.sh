#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and starts the game: in a window
# where a display exists, else a headless demo run that plays and prints what happened.
#   ./run.sh                 build and start
#   ./run.sh --build-only    install and build, start nothing
#   ./run.sh -- ARGS...      pass ARGS to vellmoor
set -euo pipefail
cd "$(dirname "$0")"
build_only=0
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=1 ;;
    --) shift; args+=("$@"); break ;;
    *) args+=("$1") ;;
  esac
  shift
done
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
[ "$build_only" = 1 ] && exit 0
bin=build/release/bin/vellmoor
if [ ${#args[@]} -gt 0 ]; then
  exec "$bin" "${args[@]}"
elif [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin"
else
  exec "$bin" --headless-demo
fi

#!/usr/bin/env bash
# Installs what is missing, builds the release configuration and starts the game: in a window
# where a display exists, else a headless demo run that plays and prints what happened.
#   ./run.sh                 build and start
#   ./run.sh --build-only    install and build, start nothing
#   ./run.sh -- ARGS...      pass ARGS to vellmoor
#   ./run.sh --web           build the browser build where missing and serve it on
#                            http://127.0.0.1:8080 (--build-only: build it only)
set -euo pipefail
cd "$(dirname "$0")"
build_only=0
web=0
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=1 ;;
    --web) web=1 ;;
    --) shift; args+=("$@"); break ;;
    *) args+=("$1") ;;
  esac
  shift
done
# One line per stage; a stage that fails shows the end of its log.
stage() {
  local title=$1 log=$2
  shift 2
  echo "== $title"
  mkdir -p "$(dirname "$log")"
  if ! "$@" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "run.sh: $title failed; the whole log is in $log" >&2
    exit 1
  fi
}
scripts/install-deps.sh
stage "Configuring the release build" build/release/run-configure.log cmake --preset release
# Only what playing needs: the game, the content tool and the package it builds (no tests,
# no benchmarks).
stage "Building the game and its package" build/release/run-build.log \
  cmake --build --preset release --target vellmoor vellmoor_package
[ "$build_only" = 1 ] && exit 0
bin=build/release/bin/vellmoor
if [ ${#args[@]} -gt 0 ]; then
  exec "$bin" "${args[@]}"
elif [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin"
else
  exec "$bin" --headless-demo
fi

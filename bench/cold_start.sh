#!/usr/bin/env bash
# Cold start of the game: from process start to the first frame in which the player can act on
# level 1 (the level takes taps and the curtain is open), on a fresh data folder every run.
#
# Headless: one harness run finds that frame (its number and game time); every measured run
# then plays exactly that many frames and ends, so the harness's polling of the snapshot is not
# counted as the game's work. In the window: the game under Xvfb with the renderer it picks by
# default (software, where there is no GPU), quitting by itself after that frame
# (--quit-after-first-input-frame). Each run is under /usr/bin/time -v; the script prints the
# medians of the game time to that frame, the process's wall time (headless: from before exec
# to its exit), its CPU time (user + system) and its peak memory; headless, also the number of
# shared libraries the run loads.
#
#   bench/cold_start.sh [BUILD_DIR] [RUNS]      (defaults: build/release, 9)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
runs="${2:-9}"
binary="$build/bin/vellmoor"
[[ -x "$binary" ]] || { echo "no $binary: build first" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
cpu_ms() { awk -F': ' '/User time/ { u = $2 } /System time/ { s = $2 } END { print (u + s) * 1000 }' "$1"; }
rss_mb() { awk -F': ' '/Maximum resident set size/ { print $2 / 1024 }' "$1"; }

# --- headless --------------------------------------------------------------------------------
cat > "$work/find.sim" <<'SIM'
screen 1920 1080
start
wait_until state.game_state == InGame 5
wait_until screens.curtain == open 5
dump playable
kill
SIM
"$binary" sim --package "$root/assets" "$work/find.sim" > "$work/find.json" 2> /dev/null
read -r frame game_time < <(python3 -c 'import json,sys; d = json.loads(open(sys.argv[1]).readline()); print(d["frame"], d["game_time"])' "$work/find.json")
printf 'screen 1920 1080\nstart\nframes %d\nkill\n' "$((frame - 1))" > "$work/measure.sim"

: > "$work/cpu" ; : > "$work/rss" ; : > "$work/wall"
for ((i = 1; i <= runs; ++i)); do
    before=$(date +%s%N)
    "$binary" sim --package "$root/assets" "$work/measure.sim" > /dev/null 2>&1
    echo $((($(date +%s%N) - before) / 1000)) | awk '{ print $1 / 1000 }' >> "$work/wall"
    /usr/bin/time -v -o "$work/time.txt" "$binary" sim --package "$root/assets" "$work/measure.sim" > /dev/null 2>&1
    cpu_ms "$work/time.txt" >> "$work/cpu"
    rss_mb "$work/time.txt" >> "$work/rss"
done
printf 'cold start, headless, %d runs (medians)\n' "$runs"
printf '  game time to the first actionable frame: %.3f s (frame %d)\n' "$game_time" "$frame"
printf '  wall time of the process:                %.1f ms\n' "$(median < "$work/wall")"
printf '  CPU time of the process (user + system): %.0f ms\n' "$(median < "$work/cpu")"
printf '  peak memory (maximum resident set):      %.1f MB\n' "$(median < "$work/rss")"
# Every shared library the dynamic loader starts (opened at start or later), once.
libraries=$(LD_DEBUG=files "$binary" sim --package "$root/assets" "$work/measure.sim" 2>&1 > /dev/null | grep -c 'calling init:')
printf '  shared libraries loaded:                 %d\n' "$libraries"

# --- window ----------------------------------------------------------------------------------
if ! command -v xvfb-run > /dev/null; then
    echo 'window: skipped (no xvfb-run)'
    exit 0
fi
: > "$work/wgame" ; : > "$work/wcpu" ; : > "$work/wrss"
for ((i = 1; i <= runs; ++i)); do
    data="$work/data-$i"
    mkdir -p "$data"
    SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1920x1080x24' \
        /usr/bin/time -v -o "$work/wtime.txt" "$binary" --data-dir "$data" --quit-after-first-input-frame \
        > "$work/wout.txt" 2> /dev/null
    sed -n 's/^first input frame: game time \([0-9.]*\) s.*/\1/p' "$work/wout.txt" >> "$work/wgame"
    cpu_ms "$work/wtime.txt" >> "$work/wcpu"
    rss_mb "$work/wtime.txt" >> "$work/wrss"
done
printf 'cold start, window 1280 x 720 (Xvfb, default renderer), %d runs (medians)\n' "$runs"
printf '  game time to the first actionable frame: %.3f s\n' "$(median < "$work/wgame")"
printf '  CPU time of the process (user + system): %.0f ms\n' "$(median < "$work/wcpu")"
printf '  peak memory (maximum resident set):      %.1f MB\n' "$(median < "$work/wrss")"

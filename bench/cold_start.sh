#!/usr/bin/env bash
# Cold start of the game, headless: from process start to the first frame in which the player
# can act on level 1 (the level is in play and the curtain is open). Runs the harness several
# times under /usr/bin/time -v and prints the medians of the game time to that frame, the
# process's CPU time (user + system) and its peak memory.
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
cat > "$work/cold_start.sim" <<'SIM'
screen 1920 1080
start
wait_until state.game_state == InGame 5
wait_until screens.curtain == open 5
dump playable
quit
SIM

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: > "$work/game_time" ; : > "$work/cpu" ; : > "$work/rss" ; : > "$work/wall"
for ((i = 1; i <= runs; ++i)); do
    /usr/bin/time -v -o "$work/time.txt" "$binary" sim --package "$root/assets" "$work/cold_start.sim" \
        > "$work/out.json" 2> /dev/null
    python3 -c 'import json,sys; print(json.loads(open(sys.argv[1]).readline())["game_time"])' "$work/out.json" >> "$work/game_time"
    awk -F': ' '/User time/ { u = $2 } /System time/ { s = $2 } END { print (u + s) * 1000 }' "$work/time.txt" >> "$work/cpu"
    awk -F': ' '/Maximum resident set size/ { print $2 / 1024 }' "$work/time.txt" >> "$work/rss"
    awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, p, ":"); print p[n] * 1000 + (n > 1 ? p[n - 1] * 60000 : 0) }' \
        "$work/time.txt" >> "$work/wall"
done

printf 'cold start, headless, %d runs (medians)\n' "$runs"
printf '  game time to the first playable frame: %.3f s\n' "$(median < "$work/game_time")"
printf '  CPU time of the process (user + system): %.0f ms\n' "$(median < "$work/cpu")"
printf '  wall time of the process:                %.0f ms\n' "$(median < "$work/wall")"
printf '  peak memory (maximum resident set):      %.1f MB\n' "$(median < "$work/rss")"

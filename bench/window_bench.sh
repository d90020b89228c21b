#!/usr/bin/env bash
# The game in a 1280 × 720 window under Xvfb, driven by xdotool, once per renderer (RENDERER=gl
# and RENDERER=software; "auto" picks one of them, named in the output): the CPU time the process
# takes per second of play in four situations, its peak resident memory and the time from process
# start to its first presented frame. Every figure is the median of RUNS runs.
#
#   start screen    level 5's start screen, nothing moving
#   timer ticking   level 5 in play with a 10-minute timer, no finger down
#   tutorial hand   level 1 on a fresh data folder, the tutorial's hand moving
#   panning         level 5 zoomed in (twelve wheel steps), one finger dragging back and forth
#
# CPU time is read from /proc/PID/stat (user + system, all threads) over SECONDS seconds of each
# situation, after the frames that lead into it have settled.
#
#   bench/window_bench.sh [BUILD_DIR] [RUNS] [SECONDS]      (defaults: build/release, 5, 5)
#
# RENDERERS (default "gl software") names the renderers to run, e.g. RENDERERS=software.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
runs="${2:-5}"
seconds="${3:-5}"
binary="$build/bin/vellmoor"
[[ -x "$binary" ]] || { echo "no $binary: build first" >&2; exit 2; }
for tool in xvfb-run xdotool; do
    command -v "$tool" > /dev/null || { echo "no $tool: scripts/install-deps.sh installs it" >&2; exit 2; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Level 5 waiting on its start screen, with a timer and no interstitial before it.
cat > "$work/level5.sim" <<'SIM'
prefs.string vellmoor_corvand_app_ver 0.1.0
prefs.int vellmoor_corvand_ver 1
prefs.int vnellmoor_corvand_game_state 1
prefs.int vnellmoor_corvand_level 5
prefs.int savedata_gameplay_showed 1
config {"ConfigVersion": 1, "ParamsOnStart": {"hintCount": 3, "LifeCount": 5, "MaxLifeCount": 5, "NextLifeSecs": 1200, "CoinsOnStart": 200}, "InterstitialsLevelStart": {"ADStartShowOnLevel_PauseResumeRestart": 100, "ADStartShowOnLevel_GameNextLevel": 100, "ADStartShowOnLevel_GameRestart": 100, "ADStartShowOnLevel_StartLevelStart": 100}, "ModesTime": {"standart_time": 600}}
start
quit
SIM
"$binary" sim --data-dir "$work/level5" "$work/level5.sim" > /dev/null 2>&1

cat > "$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
# Runs under Xvfb: one run of one renderer; prints "KEY VALUE" lines.
set -euo pipefail
binary="$1" renderer="$2" work="$3" seconds="$4" run="$5"
ticks="$(getconf CLK_TCK)"
cpu() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
# CPU milliseconds per second of the process while "$@" runs (or, with no command, while it waits).
measure() {
    local pid="$1"; shift
    local before; before="$(cpu "$pid")"
    if (($#)); then "$@"; else sleep "$seconds"; fi
    local after; after="$(cpu "$pid")"
    awk -v a="$after" -v b="$before" -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.0f", (a - b) * 1000 / t / s }'
}
start_game() {
    "$binary" --data-dir "$1" --set "RENDERER=$renderer" --quit-after-frames 1000000 > "$work/out-$run.txt" 2> "$work/log-$run.txt" &
    echo $!
}
stop_game() {
    local pid="$1"
    awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status"
    kill "$pid"; wait "$pid" 2> /dev/null || true
}
first_frame() { sed -n 's/^first frame presented: \([0-9.]*\) ms.*/\1/p' "$work/out-$run.txt"; }

# Level 1 from a fresh data folder: the tutorial hand moves from about 2.5 s on.
pid="$(start_game "$work/fresh-$renderer-$run")"
sleep 4
echo "hand $(measure "$pid")"
echo "first_frame $(first_frame)"
grep -o 'renderer: [a-z0-9]*' "$work/log-$run.txt" | head -1 | sed 's/renderer: /drawn_by /'
stop_game "$pid" > /dev/null

cp -r "$work/level5" "$work/level5-$renderer-$run"
pid="$(start_game "$work/level5-$renderer-$run")"
sleep 4
echo "still $(measure "$pid")"
xdotool mousemove 640 400 click 1  # the start screen's play button
sleep 4
echo "timer $(measure "$pid")"
xdotool mousemove 640 360 click --repeat 12 --delay 60 4
sleep 2
# One finger dragging 300 pixels to either side and back, a step every 20 ms.
drag=(mousedown 1)
steps=$((seconds * 50))
for ((i = 0; i < steps; ++i)); do
    phase=$((i % 60))
    offset=$((phase < 30 ? phase * 20 - 300 : 300 - (phase - 30) * 20))
    drag+=(mousemove $((640 + offset)) 360 sleep 0.02)
done
drag+=(mouseup 1)
echo "pan $(measure "$pid" xdotool "${drag[@]}")"
echo "rss $(stop_game "$pid")"
INNER
chmod +x "$work/inner.sh"

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

default="$(SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' "$binary" --data-dir "$work/probe" --quit-after-frames 1 2>&1 |
    grep -o 'renderer: [a-z0-9]*' | head -1 | sed 's/renderer: //')"
printf 'window 1280 x 720 under Xvfb, %d runs, %d s per situation (medians); RENDERER=auto draws with %s here\n' \
    "$runs" "$seconds" "$default"
printf '%-10s %-10s %14s %14s %14s %14s %10s %12s\n' RENDERER drawn_by 'start screen' 'timer ticking' \
    'tutorial hand' panning 'peak RSS' 'first frame'
for renderer in ${RENDERERS:-gl software}; do
    : > "$work/results-$renderer"
    for ((run = 1; run <= runs; ++run)); do
        SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' \
            "$work/inner.sh" "$binary" "$renderer" "$work" "$seconds" "$run" >> "$work/results-$renderer"
    done
    pick() { awk -v k="$1" '$1 == k { print $2 }' "$work/results-$renderer" | median; }
    drawn="$(awk '$1 == "drawn_by" { print $2; exit }' "$work/results-$renderer")"
    printf '%-10s %-10s %9s ms/s %9s ms/s %9s ms/s %9s ms/s %7s MB %9s ms\n' "$renderer" "${drawn:--}" "$(pick still)" \
        "$(pick timer)" "$(pick hand)" "$(pick pan)" "$(pick rss)" "$(pick first_frame)"
done

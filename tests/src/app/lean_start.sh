#!/usr/bin/env bash
# A headless run loads neither SDL nor libcurl: the program opens its SDL backend (vellmoor-sdl.so
# beside it) only for a window or a screenshot, and libcurl only for a request, so a window
# presents its first frame without libcurl too. Without the backend beside it, headless play still
# works, a screenshot fails with its reason and the window says why on one line and exits 2 before
# it makes the data folder.
#   tests/src/app/lean_start.sh BUILD_BIN_DIR SOURCE_DIR
set -u
bin_dir=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

printf 'screen 1280 720\nstart\nframes 30\nkill\n' >"$work/play.sim"
printf 'screen 1280 720\nstart\nframes 30\nscreenshot %s\nkill\n' "$work/shot.png" >"$work/shot.sim"

# The dynamic loader names every library it starts.
LD_DEBUG=files "$bin_dir/vellmoor" sim --package "$source_dir/assets" "$work/play.sim" >/dev/null 2>"$work/play.log" ||
    fail "headless play: $(grep -v 'file=\|calling' "$work/play.log" | tail -3)"
grep -E 'calling init: .*(libSDL2|libcurl|vellmoor-sdl)' "$work/play.log" && fail "the headless run loaded SDL or libcurl"
LD_DEBUG=files "$bin_dir/vellmoor" sim --package "$source_dir/assets" "$work/shot.sim" >/dev/null 2>"$work/shot.log" ||
    fail "screenshot: $(grep -v 'file=\|calling' "$work/shot.log" | tail -3)"
[ -s "$work/shot.png" ] || fail "no screenshot written"
grep -q 'calling init: .*/vellmoor-sdl\.so' "$work/shot.log" || fail "the screenshot did not open the SDL backend"

# The window (on SDL's dummy driver, named) sends nothing before its first frame; the probe's
# address is a closed port of this machine should it go out within the frames run.
LD_DEBUG=files timeout 60 "$bin_dir/vellmoor" --data-dir "$work/window" --set PROBE_URL=https://127.0.0.1:9/ \
    --quit-after-frames 3 >"$work/window.log" 2>&1 ||
    fail "window: $(grep -v 'file=\|calling' "$work/window.log" | tail -3)"
grep -q '^first frame presented' "$work/window.log" || fail "the window presented no frame"
sed '/^first frame presented/q' "$work/window.log" | grep -E 'calling init: .*libcurl' &&
    fail "the window loaded libcurl before its first frame"

mkdir "$work/alone" && cp "$bin_dir/vellmoor" "$work/alone/"
"$work/alone/vellmoor" sim --package "$source_dir/assets" "$work/play.sim" >/dev/null 2>"$work/err" ||
    fail "headless play without the SDL backend: $(tail -3 "$work/err")"
rm -f "$work/shot.png"
if "$work/alone/vellmoor" sim --package "$source_dir/assets" "$work/shot.sim" >/dev/null 2>"$work/err"; then
    fail "a screenshot without the SDL backend passed"
fi
grep -q "the SDL backend cannot be loaded" "$work/err" || fail "screenshot without the SDL backend: $(tail -3 "$work/err")"
timeout 5 "$work/alone/vellmoor" --data-dir "$work/data" >/dev/null 2>"$work/err"
status=$?
[ "$status" -eq 2 ] || fail "window without the SDL backend: exit $status, not 2"
[ "$(wc -l <"$work/err")" -eq 1 ] && grep -q "the SDL backend cannot be loaded" "$work/err" ||
    fail "window without the SDL backend: $(head -c 300 "$work/err")"
[ -e "$work/data" ] && fail "window without the SDL backend: the data folder was made"

[ "$failures" -eq 0 ] && echo "lean start passed"
exit $((failures > 0))

#!/usr/bin/env bash
# Starts that cannot go well end at once and write nothing to the data folder: no display,
# a broken package, a data folder that another running game holds.
#   tests/src/app/startup_checks.sh BUILD_BIN_DIR SOURCE_DIR
set -u
bin_dir=$1
source_dir=$2
work=$(mktemp -d)
holder=
trap '[ -n "$holder" ] && kill -9 "$holder" 2>/dev/null; rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect_exit CODE NAME DATA_DIR COMMAND...: the command exits with CODE within 5 s, prints one
# line on standard error and leaves DATA_DIR as it was.
expect_exit() {
    local code=$1 name=$2 data=$3
    shift 3
    local before after
    before=$(ls -A "$data" 2>/dev/null; md5sum "$data"/* 2>/dev/null)
    timeout 5 "$@" >"$work/out" 2>"$work/err"
    local got=$?
    after=$(ls -A "$data" 2>/dev/null; md5sum "$data"/* 2>/dev/null)
    [ "$got" -eq "$code" ] || fail "$name: exit $got, not $code: $(head -c 300 "$work/err")"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: not one line: $(head -c 300 "$work/err")"
    [ "$before" = "$after" ] || fail "$name: the data folder changed"
}

# No display: the window game says so and exits 2 at once.
expect_exit 2 "no display" "$work/nodisplay" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
    "$bin_dir/vellmoor" --data-dir "$work/nodisplay"
grep -q "no display" "$work/err" || fail "no display: $(cat "$work/err")"
[ -e "$work/nodisplay" ] && fail "no display: the data folder was made"

# Broken packages: garbage, a truncated zip, and a package without its string tables.
mkdir -p "$work/garbage" "$work/truncated"
cp "$bin_dir/vellmoor" "$work/garbage/" && head -c 4096 /dev/urandom >"$work/garbage/vellmoor.pak"
cp "$bin_dir/vellmoor" "$work/truncated/" && head -c 200000 "$bin_dir/vellmoor.pak" >"$work/truncated/vellmoor.pak"
cp -r "$source_dir/assets" "$work/noloca" && rm "$work/noloca/loca/en.json"
for broken in garbage truncated; do
    expect_exit 2 "$broken package, window" "$work/data-$broken" env SDL_VIDEODRIVER=dummy \
        "$work/$broken/vellmoor" --data-dir "$work/data-$broken"
    expect_exit 2 "$broken package, headless demo" "$work/data-$broken" \
        "$work/$broken/vellmoor" --headless-demo --data-dir "$work/data-$broken"
    [ -e "$work/data-$broken" ] && fail "$broken package: the data folder was made"
done
mkdir -p "$work/data-noloca"
echo "start" >"$work/start.sim"
expect_exit 2 "package without string tables, sim" "$work/data-noloca" \
    "$bin_dir/vellmoor" sim --package "$work/noloca" --data-dir "$work/data-noloca" "$work/start.sim"
grep -q "loca/en" "$work/err" || fail "package without string tables: $(cat "$work/err")"

# One game per data folder: while a game holds the folder every other start exits 3 and
# writes nothing; once the holder is killed the folder is free again.
# The harness runs frames as fast as it can: the holder waits for commands on a pipe kept open.
mkfifo "$work/commands"
SDL_VIDEODRIVER=dummy "$bin_dir/vellmoor" sim --package "$source_dir/assets" --data-dir "$work/shared" --stdin \
    <"$work/commands" >/dev/null 2>&1 &
holder=$!
exec 3>"$work/commands"
echo start >&3
for _ in $(seq 50); do [ -e "$work/shared/prefs.sqlite3" ] && break; sleep 0.1; done
sleep 0.5
expect_exit 3 "folder in use, sim" "$work/shared" \
    "$bin_dir/vellmoor" sim --package "$source_dir/assets" --data-dir "$work/shared" "$work/start.sim"
grep -q "in use by another running game" "$work/err" || fail "folder in use: $(cat "$work/err")"
expect_exit 3 "folder in use, headless demo" "$work/shared" "$bin_dir/vellmoor" --headless-demo --data-dir "$work/shared"
expect_exit 3 "folder in use, window" "$work/shared" env SDL_VIDEODRIVER=dummy "$bin_dir/vellmoor" --data-dir "$work/shared"
kill -9 "$holder"
wait "$holder" 2>/dev/null
holder=
exec 3>&-
SDL_VIDEODRIVER=dummy timeout 60 "$bin_dir/vellmoor" sim --package "$source_dir/assets" --data-dir "$work/shared" \
    "$work/start.sim" >/dev/null 2>&1 || fail "the folder is still held after its game was killed"

[ "$failures" -eq 0 ] && echo "startup checks passed"
exit $((failures > 0))

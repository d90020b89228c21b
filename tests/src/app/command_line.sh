#!/usr/bin/env bash
# Wrong input on the command line gets a clear answer: each row runs vellmoor and checks its exit
# status and a part of what it printed.
#   command_line.sh VELLMOOR PACKAGE
set -uo pipefail
bin=$1 package=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
printf 'start\n' > "$work/start.sim"
mkdir -p "$work/notjson" "$work/wrongtype" "$work/array"
printf '{"PROBE_URL": "x",\n "DEBUG_PANELS" 1}' > "$work/notjson/settings.json"
printf '{"DEBUG_PANELS": 1}' > "$work/wrongtype/settings.json"
printf '[1]' > "$work/array/settings.json"

failed=0
# expect STATUS TEXT ARGS...: vellmoor ARGS exits with STATUS and prints TEXT (stdout or stderr).
expect() {
  local status=$1 text=$2
  shift 2
  local out got
  out=$("$bin" "$@" 2>&1)
  got=$?
  if [ "$got" != "$status" ] || [[ "$out" != *"$text"* ]]; then
    echo "FAIL: vellmoor $* -> status $got (expected $status), output lacks '$text':"
    echo "$out" | head -n 5 | sed 's/^/    /'
    failed=1
  fi
}

expect 2 "--set FOO: a setting is given as KEY=VALUE" --set FOO
expect 2 "--set =...: the KEY of KEY=VALUE is missing" --set =1
expect 2 "--set BAR: no such setting" --set BAR=1
expect 2 "--set BAR: no such setting" sim --set BAR=1 "$work/start.sim"
expect 2 "--data-dir needs a folder name" --data-dir ""
expect 2 "sim --data-dir needs a folder name" sim --data-dir "" "$work/start.sim"
expect 2 "is a folder, not a script" sim "$work"
expect 2 "cannot read" sim "$work/missing.sim"
expect 0 "$("$bin" --version)" --version
expect 0 "line 2, column 17" sim --data-dir "$work/notjson" --package "$package" "$work/start.sim"
expect 0 "DEBUG_PANELS is a number, not a string" sim --data-dir "$work/wrongtype" --package "$package" "$work/start.sim"
expect 0 "is not a JSON object but an array" sim --data-dir "$work/array" --package "$package" "$work/start.sim"
# A saved level opens on the start screen: the first frame the player can act in is there.
printf 'prefs.int vnellmoor_corvand_level 3\nstart\nwait 3\nquit\n' > "$work/saved.sim"
"$bin" sim --data-dir "$work/saved" --package "$package" "$work/saved.sim" >/dev/null 2>&1
expect 0 "first input frame (start screen)" --data-dir "$work/saved" --quit-after-first-input-frame
[ "$failed" = 0 ] && echo "All command-line cases answered as expected."
exit "$failed"

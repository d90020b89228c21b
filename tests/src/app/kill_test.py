#!/usr/bin/env python3
"""Kills the game at random moments of scripted play and checks every restart.

    tests/src/app/kill_test.py VELLMOOR PACKAGE [--kills N] [--seed S]

The game runs in the harness (`vellmoor sim --stdin`) on one data folder and plays: it taps the
items of each level, loses and regains focus now and then, collects the reward and starts the
next level. A timer sends SIGKILL at a random moment. Before each restart the store left behind
is checked: SQLite finds it intact, nothing was moved aside, a level saved as in progress comes
with a list of its own items, and no committed progress is lower than before the kill (the
level and the coins that the game had shown on the start screen after saving them, and those
found in the store after the previous kill). After the restart the game must show what the
store holds. A player who reaches the tutorials of the later levels starts again on a fresh
folder, so that the kills keep landing on the first levels' save points.
"""
import argparse
import json
import os
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

GAME_STATE = "vnellmoor_corvand_game_state"
LEVEL = "vnellmoor_corvand_level"
COINS = "savedata_coins_counter"
NAMES = "vellmoor_corvand_active_item_names"
NAMES_ON_START = "vellmoor_corvand_active_item_names_on_start"
IN_GAME = 0
LAST_LEVEL_PLAYED = 5


class Killed(Exception):
    pass


class Game:
    """One process of the harness; cmd answers the command's JSON reply or raises Killed."""

    def __init__(self, binary, package, data, seed, log):
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        self.process = subprocess.Popen(
            [binary, "sim", "--stdin", "--data-dir", data, "--package", package, "--seed", str(seed), "--log", log],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)

    def cmd(self, line):
        try:
            self.process.stdin.write(line + "\n")
            self.process.stdin.flush()
            reply = self.process.stdout.readline()
        except (BrokenPipeError, OSError, ValueError):
            raise Killed()
        # Nothing, or a reply cut short by the kill.
        if not reply.endswith("\n"):
            raise Killed()
        return json.loads(reply)

    def ok(self, line):
        return self.cmd(line).get("ok", True)

    def kill_after(self, seconds):
        timer = threading.Timer(seconds, self.process.kill)
        timer.start()
        return timer

    def wait(self):
        self.process.wait()
        for stream in (self.process.stdin, self.process.stdout):
            try:
                stream.close()
            except OSError:
                pass


def read_store(data):
    """The store's values, or None when there is none; raises on a damaged one."""
    path = os.path.join(data, "prefs.sqlite3")
    if not os.path.exists(path):
        return None
    # A killed writer leaves its write-ahead log without a valid index, and a read-only
    # connection cannot rebuild one ("attempt to write a readonly database"). So the check reads
    # a copy of the store and its logs, opened as the game opens it, and the next start still
    # meets the files exactly as the kill left them.
    copy = tempfile.mkdtemp(prefix="vellmoor_kill_check_")
    for suffix in ("", "-wal", "-journal"):
        if os.path.exists(path + suffix):
            shutil.copyfile(path + suffix, os.path.join(copy, "prefs.sqlite3" + suffix))
    db = sqlite3.connect(os.path.join(copy, "prefs.sqlite3"))
    try:
        verdict = db.execute("PRAGMA integrity_check").fetchone()[0]
        if verdict != "ok":
            raise AssertionError("integrity_check: " + verdict)
        # Killed while the very first start was making the store.
        if db.execute("SELECT count(*) FROM sqlite_master WHERE name = 'prefs'").fetchone()[0] == 0:
            return {}
        return {key: value for key, value in db.execute("SELECT key, value FROM prefs")}
    finally:
        db.close()
        shutil.rmtree(copy, ignore_errors=True)


def play(game, seen, rng):
    """Plays until the process dies; records in seen what the game has shown as saved."""
    while True:
        if game.ok("expect screens.top == StartPauseScreen"):
            snapshot = game.cmd("dump")
            state = snapshot.get("state", {})
            # On the start screen after a win the next level and the collected coins are saved.
            if state.get("game_state") == "Other":
                seen["level"] = max(seen["level"], state.get("level", 0))
                seen["coins"] = max(seen["coins"], state.get("coins", 0))
            if state.get("level", 0) > LAST_LEVEL_PLAYED:
                return "done"
            game.cmd("wait 1")
            game.cmd("press StartPauseScreen/startContinueBtn")
            game.cmd("wait_until state.game_state == InGame 10")
            game.cmd("wait 1.5")
        elif game.ok("expect screens.top == FinishScreen"):
            game.cmd("wait 6")
            game.cmd("press FinishScreen/window/closeBtn")
            game.cmd("wait_until screens.top == StartPauseScreen 10")
        else:
            if not any(game.ok("tap_item #%d" % k) for k in range(3)):
                game.cmd("press continueBtn")
            game.cmd("wait %.2f" % rng.uniform(0.6, 1.2))
            if rng.random() < 0.3:
                game.cmd("focus lost")
                game.cmd("frames %d" % rng.randint(1, 3))
                game.cmd("focus gained")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("package")
    parser.add_argument("--kills", type=int, default=100)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    args = parser.parse_args()
    rng = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="vellmoor-kill-")
    data = os.path.join(work, "data")
    log = os.path.join(work, "game.log")
    failures = []
    kills = checked = clean = lost = players = 0
    seen = stored = None
    started = time.monotonic()

    def fail(what):
        failures.append("kill %d: %s" % (kills, what))

    try:
        while kills < args.kills:
            if seen is None:
                shutil.rmtree(data, ignore_errors=True)
                seen = {"level": 0, "coins": 0}
                stored = {"level": 0, "coins": 0}
                players += 1
            values = read_store(data) or {}
            game = Game(args.binary, args.package, data, rng.randrange(1 << 30), log)
            # Now and then during start-up, mostly during play.
            timer = game.kill_after(rng.uniform(0.0, 0.3)) if rng.random() < 0.15 else None
            outcome = "killed"
            try:
                if not game.ok("start") or not game.ok("wait_until screens.prestart == false 20"):
                    fail("the restart did not get going")
                state = game.cmd("dump").get("state", {})
                checked += 1
                restart_ok = True
                if GAME_STATE in values and state.get("level") != max(int(values.get(LEVEL, 1)), 1):
                    fail("restarted on level %s, the store holds %s" % (state.get("level"), values.get(LEVEL)))
                    restart_ok = False
                if COINS in values and state.get("coins") != values[COINS]:
                    fail("restarted with %s coins, the store holds %s" % (state.get("coins"), values[COINS]))
                    restart_ok = False
                clean += restart_ok
                if timer is None:
                    timer = game.kill_after(rng.uniform(0.05, 0.8))
                outcome = play(game, seen, rng)
            except Killed:
                pass
            timer.cancel()
            if outcome == "done":
                game.process.kill()
            game.wait()
            if game.process.returncode not in (-9, 0):
                fail("the game ended with status %s" % game.process.returncode)
            kills += 1

            try:
                values = read_store(data)
            except (sqlite3.DatabaseError, AssertionError) as e:
                fail("the store is damaged: %s" % e)
                seen = None
                continue
            leftovers = [name for name in os.listdir(data) if ".corrupt" in name] if os.path.isdir(data) else []
            if leftovers:
                fail("moved aside: %s" % leftovers)
            with open(log, "a+", errors="replace") as f:
                f.seek(0)
                for line in f:
                    if "[Prefs] Cannot" in line or "[Prefs] Save failed" in line:
                        fail(line.strip())
            if values is None:
                continue
            level, coins = int(values.get(LEVEL, 0)), int(values.get(COINS, 0))
            if level < max(seen["level"], stored["level"]) or coins < max(seen["coins"], stored["coins"]):
                lost += 1
                fail("progress went down: level %d, coins %d; before: shown %s, stored %s" % (level, coins, seen, stored))
            stored = {"level": level, "coins": coins}
            if values.get(GAME_STATE) == IN_GAME:
                names = [n for n in str(values.get(NAMES, "")).split(",") if n]
                at_start = str(values.get(NAMES_ON_START, "")).split(",")
                if not names or any(n not in at_start for n in names):
                    fail("a level in progress with the list %r of another (%r)" % (names, at_start))
            if outcome == "done":
                seen = None
    finally:
        shutil.rmtree(work, ignore_errors=True)

    seconds = time.monotonic() - started
    print("kills: %d in %.0f s (%d players, seed %d)" % (kills, seconds, players, args.seed))
    print("restarts clean: %d of %d checked (the others were killed while starting)" % (clean, checked))
    print("saves lost: %d" % lost)
    for line in failures[:20]:
        print("FAIL " + line)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

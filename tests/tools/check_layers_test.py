#!/usr/bin/env python3
"""tools/check-layers on a copy of the source tree: the tree as it stands passes, and each kind
of breach, written into a copy, fails it with the file and line."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CHECKER = ROOT / "tools" / "check-layers"
COPIED = ("engine", "sdk", "src", "tools", "tests", "bench", "sandbox")
SOURCES = ("*.h", "*.cpp", "*.txt")

# (what is broken, file, include written into it)
BREACHES = [
    ("engine includes the game", "engine/core/World.cpp", '#include "src/state/GlobalGameData.h"'),
    ("engine includes sdk", "engine/core/World.cpp", '#include "sdk/ads/IAdNetwork.h"'),
    ("engine includes tools", "engine/io/Bundle.cpp", '#include "tools/content/Archive.h"'),
    ("state includes ui", "src/state/GlobalGameData.cpp", '#include "src/ui/UIManager.h"'),
    ("shop includes state", "src/shop/ShopManager.cpp", '#include "src/state/GlobalGameData.h"'),
    ("sdk includes the game", "sdk/ads/SimulatedAdNetwork.cpp", '#include "src/ads/AdsManager.h"'),
    ("SDL in the game", "src/ui/UIManager.cpp", "#include <SDL.h>"),
    ("SDL in the engine core", "engine/core/World.cpp", "#include <SDL2/SDL_rect.h>"),
    ("SDL in the content tool", "tools/content/Image.cpp", '#include "SDL_image.h"'),
    ("a subsystem includes the harness", "src/gameplay/HOGameSceneManager.cpp",
     '#include "engine/backend/headless/SimHarness.h"'),
    ("engine test includes the game", "tests/engine/core/World_test.cpp", '#include "src/app/GameApp.h"'),
    ("engine test includes game support", "tests/engine/core/World_test.cpp",
     '#include "tests/src/support/StateTestWorld.h"'),
]


def run(root):
    return subprocess.run([sys.executable, str(CHECKER), str(root)], capture_output=True, text=True)


class CheckLayers(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.copy = Path(cls.tmp.name)
        for top in COPIED:
            shutil.copytree(ROOT / top, cls.copy / top, ignore=lambda d, names: [
                n for n in names if (Path(d) / n).is_file() and not any(Path(n).match(s) for s in SOURCES)])

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_the_tree_keeps_the_rule(self):
        result = run(self.copy)
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertEqual(result.stdout, "")

    def test_each_breach_is_named_by_file_and_line(self):
        for what, rel, include in BREACHES:
            with self.subTest(what):
                target = self.copy / rel
                self.assertTrue(target.is_file(), rel)
                original = target.read_text()
                lines = original.splitlines()
                # Below the file's first include, as a real one would be.
                lines.insert(1, include)
                target.write_text("\n".join(lines) + "\n")
                try:
                    result = run(self.copy)
                finally:
                    target.write_text(original)
                self.assertEqual(result.returncode, 1, result.stdout)
                reported = result.stdout.splitlines()
                self.assertEqual(len(reported), 1, result.stdout)
                self.assertTrue(reported[0].startswith(f"{rel}:2: "), result.stdout)

    def test_an_include_down_the_order_or_within_a_subsystem_passes(self):
        target = self.copy / "src/ui/UIManager.cpp"
        original = target.read_text()
        target.write_text('#include "src/shop/ShopManager.h"\n#include "src/ui/LayoutKit.h"\n'
                          '#include "engine/core/World.h"\n#include "sdk/ads/IAdNetwork.h"\n' + original)
        sim = self.copy / "src/sim/GameHarness.cpp"
        simOriginal = sim.read_text()
        sim.write_text('#include "engine/backend/headless/SimHarness.h"\n#include "src/tutorial/ITutorialGameUI.h"\n'
                       + simOriginal)
        try:
            self.assertEqual(run(self.copy).returncode, 0)
        finally:
            target.write_text(original)
            sim.write_text(simOriginal)


if __name__ == "__main__":
    unittest.main()

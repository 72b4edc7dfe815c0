#!/usr/bin/env python3
"""Tests of check-include-layers.py on small trees made for each case."""

import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "check-include-layers.py")

# Four modules: Low, Middle over Low (linked privately, so not passed on), High over Middle, and
# Side with a detail/ folder; and tests of Middle and of Side.
LAYERS = """\
target Low {root}/Low
source Low {root}/Low/Low.cpp
target Middle {root}/Middle
source Middle {root}/Middle/Middle.cpp
links Middle Low
passes Middle $<LINK_ONLY:Low>
target High {root}/High
source High {root}/High/High.cpp
links High Middle
target Side {root}/Side
source Side {root}/Side/Side.cpp
target MiddleTests {root}/Middle
source MiddleTests {root}/Middle/tests/MiddleTests.cpp
links MiddleTests Middle
target SideTests {root}/Side
source SideTests {root}/Side/tests/SideTests.cpp
links SideTests Side
root {root}
"""

FILES = {
    "Low/Low.h": "#pragma once\n",
    "Low/Low.cpp": '#include "Low/Low.h"\n',
    "Middle/Middle.h": '#pragma once\n#include "Low/Low.h"\n',
    "Middle/Middle.cpp": '#include "Middle/Middle.h"\n',
    "Middle/tests/MiddleTests.cpp": '#include "Middle/Middle.h"\n#include <vector>\n',
    "High/High.cpp": '#include "Middle/Middle.h"\n#include <string>\n',
    "Side/Side.h": '#pragma once\n#include "Side/detail/Inner.h"\n',
    "Side/Side.cpp": '#include "Side/Side.h"\n',
    "Side/detail/Inner.h": "#pragma once\n",
    "Side/tests/SideTests.cpp": '#include "Side/Side.h"\n',
}


class IncludeLayerCheck(unittest.TestCase):
    def check(self, changes):
        """Runs the checker on the tree with `changes` (path: text) applied."""
        with tempfile.TemporaryDirectory() as root:
            build = os.path.join(root, "build")
            os.makedirs(build)
            with open(os.path.join(build, "include-layers.txt"), "w", encoding="utf-8") as layers:
                layers.write(LAYERS.format(root=root))
            for path, text in {**FILES, **changes}.items():
                os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                    file.write(text)
            run = subprocess.run([sys.executable, CHECKER, root, build], capture_output=True, text=True)
            return run.returncode, run.stdout

    def test_passesOnATreeThatKeepsItsLayers(self):
        self.assertEqual(self.check({}), (0, ""))

    def test_findsEachKindOfViolation(self):
        cases = [
            ("a module that is not linked", "High/High.cpp", '#include "Side/Side.h"\n',
             'High/High.cpp:1: "Side/Side.h" belongs to Side, which High does not link'),
            ("a module linked privately by a module it links", "High/High.cpp", '\n#include "Low/Low.h"\n',
             'High/High.cpp:2: "Low/Low.h" belongs to Low, which High does not link'),
            ("a layer above", "Low/Low.h", '#pragma once\n#include "Middle/Middle.h"\n',
             'Low/Low.h:2: "Middle/Middle.h" belongs to Middle, which Low does not link'),
            ("another module's detail/", "Middle/Middle.cpp", '#include "Side/detail/Inner.h"\n',
             'Middle/Middle.cpp:1: "Side/detail/Inner.h" lies in another module\'s detail/ folder'),
            ("a header of no module", "High/High.cpp", '#include "Loose/Loose.h"\n',
             'High/High.cpp:1: "Loose/Loose.h" belongs to no target'),
        ]
        for name, path, text, message in cases:
            with self.subTest(name):
                changes = {path: text, "Loose/Loose.h": "#pragma once\n"}
                status, output = self.check(changes)
                self.assertEqual(status, 1)
                self.assertIn(message + "\n", output)
                self.assertTrue(output.endswith("include layers: 1 include(s) break the layers\n"), output)

    def test_letsAModuleAndItsTestsReachItsOwnDetailFolder(self):
        changes = {"Side/tests/SideTests.cpp": '#include "Side/detail/Inner.h"\n'}
        self.assertEqual(self.check(changes), (0, ""))


if __name__ == "__main__":
    unittest.main()

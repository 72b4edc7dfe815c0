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


# The layers the checker holds fixed, in small: a kernel over the platform's audio library, AppKit,
# a library of Lintel, and a product library above them.
RULED_LAYERS = """\
target AudioToolbox {root}/Platform/AudioToolbox
source AudioToolbox {root}/Platform/AudioToolbox/AudioToolbox.cpp
target AppKit {root}/Platform/AppKit
source AppKit {root}/Platform/AppKit/AppKit.cpp
target ZentropeKernel {root}/ZentropeExtension/Kernel
source ZentropeKernel {root}/ZentropeExtension/Kernel/Kernel.cpp
links ZentropeKernel AudioToolbox
target LintelStyles {root}/Lintel/Styles
source LintelStyles {root}/Lintel/Styles/Styles.cpp
links LintelStyles AppKit
target ZentropeEditor {root}/ZentropeExtension/Editor
source ZentropeEditor {root}/ZentropeExtension/Editor/Editor.cpp
links ZentropeEditor ZentropeKernel
links ZentropeEditor AppKit
root {root}
"""

RULED_FILES = {
    "Platform/AudioToolbox/AudioToolbox.h": "#pragma once\n",
    "Platform/AudioToolbox/AudioToolbox.cpp": '#include "Platform/AudioToolbox/AudioToolbox.h"\n',
    "Platform/AppKit/AppKit.h": "#pragma once\n",
    "Platform/AppKit/AppKit.cpp": '#include "Platform/AppKit/AppKit.h"\n',
    "ZentropeExtension/Kernel/Kernel.cpp": '#include "Platform/AudioToolbox/AudioToolbox.h"\n',
    "Lintel/Styles/Styles.cpp": '#include "Platform/AppKit/AppKit.h"\n',
    "ZentropeExtension/Editor/Editor.cpp": '#include "Platform/AppKit/AppKit.h"\n',
}


def run_checker(layers, files):
    """Runs the checker on a tree of `files` (path: text) whose build wrote `layers`."""
    with tempfile.TemporaryDirectory() as root:
        build = os.path.join(root, "build")
        os.makedirs(build)
        with open(os.path.join(build, "include-layers.txt"), "w", encoding="utf-8") as written:
            written.write(layers.format(root=root))
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as file:
                file.write(text)
        run = subprocess.run([sys.executable, CHECKER, root, build], capture_output=True, text=True)
        return run.returncode, run.stdout


class IncludeLayerCheck(unittest.TestCase):
    def check(self, changes):
        return run_checker(LAYERS, {**FILES, **changes})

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


class LinkLayerCheck(unittest.TestCase):
    def test_passesOnLinksThatKeepTheLayers(self):
        self.assertEqual(run_checker(RULED_LAYERS, RULED_FILES), (0, ""))

    def test_findsLinksThatBreakTheLayers(self):
        cases = [
            ("a kernel that links AppKit and includes its header",
             "links ZentropeKernel AppKit\n", ("ZentropeExtension/Kernel/Kernel.cpp", '#include "Platform/AppKit/AppKit.h"\n'),
             "ZentropeKernel links AppKit: the engine, the parameters and the kernel never link a UI framework or SDL"),
            ("a kernel that gets AppKit through a library it links",
             "links AudioToolbox AppKit\npasses AudioToolbox $<LINK_ONLY:AppKit>\n", None,
             "ZentropeKernel links AppKit through AudioToolbox: the engine, the parameters and the kernel never link a UI framework or SDL"),
            ("a kernel that links SDL",
             "links ZentropeKernel PkgConfig::SDL2\n", None,
             "ZentropeKernel links PkgConfig::SDL2: the engine, the parameters and the kernel never link a UI framework or SDL"),
            ("Lintel linking product code",
             "links LintelStyles ZentropeKernel\n", None,
             "LintelStyles links ZentropeKernel: Lintel never links product code"),
            ("the platform linking up",
             "links AppKit LintelStyles\n", None,
             "AppKit links LintelStyles: the platform never links up"),
        ]
        for name, link, include, message in cases:
            with self.subTest(name):
                files = dict(RULED_FILES)
                if include:
                    files[include[0]] = include[1]
                status, output = run_checker(RULED_LAYERS + link, files)
                self.assertEqual(status, 1)
                self.assertIn(message + "\n", output)
                self.assertNotIn("include(s) break", output)
                self.assertTrue(output.endswith("include layers: 1 link(s) break the layers\n"), output)

    def test_refusesEveryLibraryItsTableForbids(self):
        # The table, written out apart from the checker's: each rule, the folders it binds, and
        # every library they never link (a folder of the tree, or an outside library).
        ui = "the engine, the parameters and the kernel never link a UI framework or SDL"
        table = [
            (ui, ["ModelEngine", "ZentropeExtension/Parameters", "ZentropeExtension/Kernel"],
             ["Platform/AppKit", "Platform/SwiftUI", "Platform/CoreAudioKit", "Platform/QuartzCore",
              "Platform/CoreGraphics", "Platform/Metal", "Platform/MetalKit", "PkgConfig::SDL2"]),
            ("Lintel never links product code", ["Lintel/Styles"],
             ["ModelEngine", "Festoon/FestoonCore", "ZentropeExtension/Kernel", "Zentrope", "TesselShaders"]),
            ("the platform never links up", ["Platform/Foundation"],
             ["ModelEngine", "Festoon/FestoonCore", "ZentropeExtension/Editor", "Zentrope", "TesselShaders",
              "Lintel/Extensions", "tools/zentrope-host"]),
        ]
        for rule, bound_folders, forbidden in table:
            for bound in bound_folders:
                for library in forbidden:
                    with self.subTest(bound=bound, links=library):
                        layers = f"target Bound {{root}}/{bound}\nsource Bound {{root}}/{bound}/Bound.cpp\n"
                        files = {f"{bound}/Bound.cpp": "\n"}
                        name = library
                        if "::" not in library:
                            name = "Forbidden"
                            layers += f"target Forbidden {{root}}/{library}\nsource Forbidden {{root}}/{library}/Forbidden.cpp\n"
                            files[f"{library}/Forbidden.cpp"] = "\n"
                        status, output = run_checker(layers + f"links Bound {name}\nroot {{root}}\n", files)
                        self.assertEqual(status, 1)
                        self.assertEqual(output, f"Bound links {name}: {rule}\ninclude layers: 1 link(s) break the layers\n")


if __name__ == "__main__":
    unittest.main()

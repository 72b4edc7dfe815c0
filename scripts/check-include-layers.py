#!/usr/bin/env python3
"""Checks that the tree's links and includes keep to its layers.

    check-include-layers.py <source folder> <build folder>

The build folder's include-layers.txt (written when CMake configures it) says which targets there
are, which files each compiles, and what each links. The links are checked first, against
LINK_RULES below, since the include rule takes every link as allowed. A file belongs to the
targets that compile files in its folder, or in the nearest folder above it that has any. A file
may include a header of the tree only when one of its own targets is the header's, or links it:
directly, or through the targets that those pass on to whatever links them. A header inside a
`detail/` folder belongs to the files of that folder's parent alone. Every link and include that
breaks a rule is listed, and the exit status is 1; it is 0 when there is none.
"""

import os
import re
import sys

SOURCE_SUFFIXES = (".cpp", ".h", ".hpp", ".tpp", ".inl")
# The layers, which no link list can loosen. Each rule binds the targets defined in its folders:
# they never link, directly or through whatever they link, a target defined in a forbidden folder
# or an outside library of a forbidden name.
UI_FRAMEWORKS = (
    "Platform/AppKit", "Platform/SwiftUI", "Platform/CoreAudioKit", "Platform/QuartzCore",
    "Platform/CoreGraphics", "Platform/Metal", "Platform/MetalKit", "PkgConfig::SDL2",
)
PRODUCT = ("ModelEngine", "Festoon", "ZentropeExtension", "Zentrope", "TesselShaders")
LINK_RULES = (
    ("the engine, the parameters and the kernel never link a UI framework or SDL",
     ("ModelEngine", "ZentropeExtension/Parameters", "ZentropeExtension/Kernel"), UI_FRAMEWORKS),
    ("Lintel never links product code", ("Lintel",), PRODUCT),
    ("the platform never links up", ("Platform",), PRODUCT + ("Lintel", "tools")),
)

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
LINK_ONLY = re.compile(r"^\$<LINK_ONLY:(.+)>$")


class Layers:
    """The map CMake wrote: targets, their folders and sources, and their links."""

    def __init__(self, map_path, source_root):
        self.source_root = os.path.realpath(source_root)
        self.folders = {}  # target -> the folder that defines it
        self.sources = {}  # target -> its source files in the tree
        self.links = {}  # target -> targets its own files may include
        self.passes = {}  # target -> targets it passes on to whatever links it
        self.roots = []  # folders of the tree on an include path
        with open(map_path, encoding="utf-8") as lines:
            for line in lines:
                kind, _, rest = line.rstrip("\n").partition(" ")
                if kind == "root":
                    self._add_root(rest)
                    continue
                target, _, value = rest.partition(" ")
                if kind == "target":
                    self.folders[target] = os.path.realpath(value)
                elif kind == "source":
                    path = os.path.realpath(value)
                    if self.in_tree(path):
                        self.sources.setdefault(target, set()).add(path)
                elif kind == "links":
                    self.links.setdefault(target, []).append(value)
                elif kind == "passes":
                    self.passes.setdefault(target, []).append(value)
        self._owners_by_folder = {}
        for target, folder in self.folders.items():
            folders = {os.path.dirname(path) for path in self.sources.get(target, ())} or {folder}
            for owned in folders:
                self._owners_by_folder.setdefault(owned, set()).add(target)
        self._visible = {}

    def _add_root(self, folder):
        folder = os.path.realpath(folder)
        if self.in_tree(folder) and folder not in self.roots:
            self.roots.append(folder)

    def in_tree(self, path):
        return path == self.source_root or path.startswith(self.source_root + os.sep)

    def owners(self, path):
        """The targets a file of the tree belongs to: those of the nearest folder that has any."""
        folder = os.path.dirname(path)
        while self.in_tree(folder):
            if folder in self._owners_by_folder:
                return self._owners_by_folder[folder]
            folder = os.path.dirname(folder)
        return set()

    def compilers(self, path):
        """The targets whose files include: a source's own targets, or a header's owners."""
        listing = {target for target, paths in self.sources.items() if path in paths}
        return listing or self.owners(path)

    def visible(self, target):
        """The targets whose headers the files of `target` may include."""
        if target not in self._visible:
            seen = {target}
            pending = [name for name in self.links.get(target, []) if name in self.folders]
            while pending:
                name = pending.pop()
                if name in seen:
                    continue
                seen.add(name)
                for passed in self.passes.get(name, []):
                    if not LINK_ONLY.match(passed) and passed in self.folders:
                        pending.append(passed)
            self._visible[target] = seen
        return self._visible[target]

    def linked(self, target):
        """Everything `target` ends up linking, each with the target that links it directly."""
        via = {}
        pending = [(target, name) for name in self.links.get(target, [])]
        while pending:
            linker, name = pending.pop()
            only = LINK_ONLY.match(name)
            name = only.group(1) if only else name
            if name in via or name == target:
                continue
            via[name] = linker
            for passed in self.links.get(name, []) + self.passes.get(name, []):
                pending.append((name, passed))
        return via

    def folder_of(self, target):
        """The tree folder that defines `target`, relative to the tree; None for outside libraries."""
        folder = self.folders.get(target)
        return os.path.relpath(folder, self.source_root) if folder and self.in_tree(folder) else None

    def resolve(self, including, name, quoted):
        """The tree's file that an include names, or None for one from outside the tree."""
        folders = ([os.path.dirname(including)] if quoted else []) + self.roots
        for folder in folders:
            candidate = os.path.realpath(os.path.join(folder, name))
            if os.path.isfile(candidate):
                return candidate if self.in_tree(candidate) else None
        return None


def detail_parent(path):
    """The folder whose `detail/` holds `path`, or None when it lies in no `detail/` folder."""
    parts = path.split(os.sep)
    folders = parts[:-1]
    if "detail" not in folders:
        return None
    return os.sep.join(parts[: len(folders) - 1 - folders[::-1].index("detail")])


def files_of(source_root, build_root):
    skipped = os.path.realpath(build_root)
    for folder, subfolders, names in os.walk(source_root):
        subfolders[:] = sorted(
            name
            for name in subfolders
            if not name.startswith(".")
            and os.path.realpath(os.path.join(folder, name)) != skipped
            and not os.path.exists(os.path.join(folder, name, "CMakeCache.txt"))
        )
        for name in sorted(names):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.realpath(os.path.join(folder, name))


def within(name, folders):
    """Whether the tree folder `name` is one of `folders` or lies in one."""
    return name is not None and any(name == folder or name.startswith(folder + "/") for folder in folders)


def link_violations(layers):
    """Each link that crosses a rule, named once: by the bound target nearest the crossing."""
    for rule, bound, forbidden in LINK_RULES:
        def binds(target):
            return within(layers.folder_of(target), bound)

        def forbids(name):
            folder = layers.folder_of(name)
            return within(folder, forbidden) if name in layers.folders else name in forbidden

        for target in sorted(filter(binds, layers.folders)):
            via = layers.linked(target)
            for name in sorted(filter(forbids, via)):
                linker = via[name]
                if forbids(linker) or (linker != target and binds(linker)):
                    continue  # reported where the crossing is
                through = "" if linker == target else f" through {linker}"
                yield f"{target} links {name}{through}: {rule}"


def include_violations(layers, path):
    relative = os.path.relpath(path, layers.source_root)
    compilers = layers.compilers(path)
    if not compilers:
        return  # not built in this configuration
    with open(path, encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            name = match.group(2)
            header = layers.resolve(path, name, match.group(1) == '"')
            if header is None or header == path:
                continue
            where = f"{relative}:{number}: "
            inner = detail_parent(header)
            if inner is not None and not path.startswith(inner + os.sep):
                yield where + f'"{name}" lies in another module\'s detail/ folder'
                continue
            owners = layers.owners(header)
            if not owners:
                yield where + f'"{name}" belongs to no target'
                continue
            if not any(owners & layers.visible(target) for target in compilers):
                yield (
                    where
                    + f'"{name}" belongs to {" / ".join(sorted(owners))}, '
                    + f'which {" / ".join(sorted(compilers))} does not link'
                )


def main(arguments):
    if len(arguments) != 2:
        sys.stderr.write("usage: check-include-layers.py <source folder> <build folder>\n")
        return 2
    source_root, build_root = arguments
    layers = Layers(os.path.join(build_root, "include-layers.txt"), source_root)
    links = list(link_violations(layers))
    includes = [v for path in files_of(layers.source_root, build_root) for v in include_violations(layers, path)]
    for violation in links + includes:
        print(violation)
    if links:
        print(f"include layers: {len(links)} link(s) break the layers")
    if includes:
        print(f"include layers: {len(includes)} include(s) break the layers")
    return 1 if links or includes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

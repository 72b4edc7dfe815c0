#!/usr/bin/env python3
"""Checks that the tree's includes keep to its layers.

    check-include-layers.py <source folder> <build folder>

The build folder's include-layers.txt (written when CMake configures it) says which targets there
are, which files each compiles, and what each links. A file belongs to the targets that compile
files in its folder, or in the nearest folder above it that has any. A file may include a header
of the tree only when one of its own targets is the header's, or links it: directly, or through
the targets that those pass on to whatever links them. A header inside a `detail/` folder belongs
to the files of that folder's parent alone. Every include that breaks a rule is listed, and the
exit status is 1; it is 0 when there is none.
"""

import os
import re
import sys

SOURCE_SUFFIXES = (".cpp", ".h", ".hpp", ".tpp", ".inl")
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


def violations(layers, path):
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
    found = [v for path in files_of(layers.source_root, build_root) for v in violations(layers, path)]
    for violation in found:
        print(violation)
    if found:
        print(f"include layers: {len(found)} include(s) break the layers")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

"""The layer table (tools/layers/layers.txt) and the folder include graph of the tracked
C++ files, shared by tools/check-layers and tools/docs/engine-map."""

import re
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TABLE = Path(__file__).with_name("layers.txt")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


class Layers:
    """The folders in table order, each with the folders it may include."""

    def __init__(self, text):
        self.order = []
        self.below = {}
        for number, line in enumerate(text.splitlines(), 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            folder, sep, allowed = line.partition(":")
            if not sep:
                raise ValueError(f"{TABLE}:{number}: expected 'folder: folders below'")
            folder = folder.strip()
            self.order.append(folder)
            self.below[folder] = allowed.split()
        for folder, allowed in self.below.items():
            for name in allowed:
                if name != "*" and name not in self.below:
                    raise ValueError(f"{TABLE}: {folder} names {name}, which is not in the table")
        for folder in self.order:
            if folder in self.reachable(folder):
                raise ValueError(f"{TABLE}: {folder} may include itself through the folders it names: "
                                 "the layers must not go round in a circle")

    def folder_of(self, path):
        """The table's folder that holds `path` (the longest that is a prefix), or None."""
        best = None
        for folder in self.order:
            if (path == folder or path.startswith(folder + "/")) and (best is None or len(folder) > len(best)):
                best = folder
        return best

    def reachable(self, folder):
        """Every folder `folder` may include: those it names and, in turn, theirs."""
        seen = set()
        todo = list(self.below.get(folder, []))
        while todo:
            name = todo.pop()
            if name in seen:
                continue
            seen.add(name)
            todo.extend(self.below.get(name, []))
        return seen


def load():
    return Layers(TABLE.read_text(encoding="utf-8"))


def tracked_sources():
    out = subprocess.run(["git", "ls-files", "-z", "--", "*.h", "*.cpp"], cwd=ROOT, check=True,
                         capture_output=True).stdout.decode()
    return [p for p in out.split("\0") if p and (ROOT / p).is_file()]


def includes(path):
    """(line number, included path) for every #include "..." of a file."""
    with open(ROOT / path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1)


def resolve(source, included, layers):
    """The folder an include lands in: paths are from the project root, or failing that
    beside the including file (a test's own helpers)."""
    if (ROOT / included).is_file() or layers.folder_of(included):
        return layers.folder_of(included)
    beside = (Path(source).parent / included).as_posix()
    return layers.folder_of(beside)


def folder_graph(layers):
    """{(from, to): count} of includes between different folders of the table."""
    edges = {}
    for source in tracked_sources():
        here = layers.folder_of(source)
        if here is None:
            continue
        for _, included in includes(source):
            there = resolve(source, included, layers)
            if there is not None and there != here:
                edges[(here, there)] = edges.get((here, there), 0) + 1
    return edges


OUTSIDE = ("tests", "bench", "fuzz")


def reduced(edges):
    """The edges no longer path between the same two folders already implies, so that the
    picture shows the layers rather than every shortcut through them."""
    succ = {}
    for a, b in edges:
        succ.setdefault(a, set()).add(b)

    def reaches(start, goal, skip):
        todo = [n for n in succ.get(start, ()) if (start, n) != skip]
        seen = set()
        while todo:
            n = todo.pop()
            if n == goal:
                return True
            if n not in seen:
                seen.add(n)
                todo.extend(succ.get(n, ()))
        return False

    return {e for e in edges if not reaches(e[0], e[1], e)}


def dot(layers):
    """The folders' include graph as Graphviz text: the engine's folders in one box, the app's
    around it, each arrow from a folder to one it includes, lower layers lower down."""
    edges = {e for e in folder_graph(layers) if e[0] not in OUTSIDE and e[1] not in OUTSIDE}
    folders = [f for f in layers.order if f not in OUTSIDE]
    lines = [
        "// Drawn by tools/docs/engine-map from the #include lines of the tracked C++ files, in the",
        "// order of tools/layers/layers.txt; tools/check-layers fails when it is out of date.",
        "digraph layers {",
        '  rankdir=TB; node [shape=box, fontname="Helvetica", fontsize=11]; edge [color="#555555"];',
        '  subgraph cluster_platform { label="platform/ (the engine)"; fontname="Helvetica"; color="#888888";',
    ]
    for f in folders:
        if f.startswith("platform/"):
            lines.append(f'    "{f}" [label="{f.removeprefix("platform/")}"];')
    lines.append("  }")
    for f in folders:
        if not f.startswith("platform/"):
            lines.append(f'  "{f}";')
    for a, b in sorted(reduced(edges), key=lambda e: (folders.index(e[0]), folders.index(e[1]))):
        lines.append(f'  "{a}" -> "{b}";')
    lines.append("}")
    return "\n".join(lines) + "\n"

#!/usr/bin/env python3
"""The folder-level include graph of src/ and its cycles.

    python3 scripts/include-graph.py [src-dir]

Every `#include "name.h"` that names a header of src/ is an edge from the
including file's folder to the header's folder (files directly in src/ are
the folder "src"). Prints each folder's edges with how many includes make
them, then every group of folders that include each other (a strongly
connected component), with the files behind each edge inside it.
"""

import re
import sys
from collections import defaultdict
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder_of(path: Path, root: Path) -> str:
    parts = path.relative_to(root).parts
    return parts[0] if len(parts) > 1 else "src"


def graph(root: Path):
    files = [p for p in root.rglob("*") if p.suffix in (".h", ".cpp")]
    headers = defaultdict(set)
    for p in files:
        headers[p.name].add(p)
    # edges[a][b] = list of (including file, included header)
    edges = defaultdict(lambda: defaultdict(list))
    for p in files:
        here = folder_of(p, root)
        for name in INCLUDE.findall(p.read_text(encoding="utf-8", errors="replace")):
            target = (p.parent / name).resolve()
            found = [target] if target.exists() and root.resolve() in target.parents else sorted(headers.get(Path(name).name, ()))
            for h in found[:1]:
                there = folder_of(h.resolve(), root.resolve())
                if there != here:
                    edges[here][there].append((str(p.relative_to(root)), str(h.resolve().relative_to(root.resolve()))))
    return edges


def components(nodes, edges):
    """Tarjan's strongly connected components."""
    index, low, stack, on_stack, result = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in edges.get(v, {}):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            result.append(sorted(group))

    for v in sorted(nodes):
        if v not in index:
            visit(v)
    return result


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "src")
    edges = graph(root)
    nodes = set(edges) | {b for a in edges for b in edges[a]}
    print("Folder includes (folder -> folder: includes):")
    for a in sorted(edges):
        print(f"  {a} -> " + ", ".join(f"{b}: {len(edges[a][b])}" for b in sorted(edges[a])))
    cycles = [c for c in components(nodes, edges) if len(c) > 1]
    print(f"\nCycles: {len(cycles)}")
    for group in cycles:
        print("  " + " <-> ".join(group))
        for a in group:
            for b in sorted(edges[a]):
                if b in group:
                    for source, header in edges[a][b]:
                        print(f"      {a} -> {b}: {source} includes {header}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Prints which folder of src/ includes which, from the sources' #include lines.

    include_graph.py [--check] [SRC]

With --check it also fails (status 1) when the folders break the layering: a cycle among the
game's folders, a game folder that includes app/ (where the program is put together, execution
orders included), or the platform including the game.
"""
import re
import sys
from collections import defaultdict
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
PLATFORM = {"platform", "platform/shell"}


def folder_of(path: str) -> str:
    parts = Path(path).parts
    if parts[0] == "platform" and len(parts) > 2 and parts[1] == "shell":
        return "platform/shell"
    return parts[0] if len(parts) > 1 else "."


def folder_edges(src: Path) -> dict:
    edges = defaultdict(set)
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        here = folder_of(str(file.relative_to(src)))
        for target in INCLUDE.findall(file.read_text(encoding="utf-8", errors="replace")):
            if not (src / target).exists():
                continue  # a library's header or a sibling the compiler finds elsewhere
            there = folder_of(target)
            if there != here:
                edges[here].add(there)
        edges.setdefault(here, set())
    return edges


def cycles(edges: dict, nodes: set) -> list:
    """Every folder that can reach itself through the game folders, with one such path."""
    found = []
    for start in sorted(nodes):
        stack, seen = [(start, [start])], set()
        while stack:
            node, path = stack.pop()
            for nxt in sorted(edges.get(node, ())):
                if nxt not in nodes:
                    continue
                if nxt == start:
                    found.append(path + [start])
                    stack.clear()
                    break
                if nxt not in seen:
                    seen.add(nxt)
                    stack.append((nxt, path + [nxt]))
    return found


def problems(edges: dict) -> list:
    game = {f for f in edges if f not in PLATFORM and f not in ("app", ".")}
    out = [" -> ".join(c) + ": a cycle among the game's folders" for c in cycles(edges, game)]
    for folder in sorted(game):
        if "app" in edges[folder]:
            out.append(f"{folder} -> app: only the program puts the game together")
    for folder in sorted(PLATFORM & edges.keys()):
        for target in sorted(edges[folder] - PLATFORM):
            out.append(f"{folder} -> {target}: the platform knows nothing of the game")
    if "platform/shell" in edges.get("platform", ()):
        out.append("platform -> platform/shell: the runtime does not depend on its shell")
    return out


def main(argv: list) -> int:
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    src = Path(args[0]) if args else Path(__file__).resolve().parents[2] / "src"
    edges = folder_edges(src)
    width = max(len(f) for f in edges)
    for folder in sorted(edges):
        print(f"{folder:<{width}}  includes  {', '.join(sorted(edges[folder])) or '-'}")
    found = problems(edges)
    for p in found:
        print("layering:", p, file=sys.stderr)
    return 1 if check and found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

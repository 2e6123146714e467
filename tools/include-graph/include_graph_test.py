#!/usr/bin/env python3
"""The layering check refuses each kind of bad include and passes a layered tree."""
import subprocess
import sys
import tempfile
from pathlib import Path

TOOL = Path(__file__).with_name("include_graph.py")

LAYERED = {
    "platform/scene/Scene.h": "",
    "platform/shell/Window.cpp": '#include "platform/scene/Scene.h"',
    "track/RaceFlow.h": '#include "platform/scene/Scene.h"',
    "flow/GUIManager.h": '#include "track/RaceFlow.h"',
    "app/Types.cpp": '#include "flow/GUIManager.h"\n#include <vector>',
}
BAD = {
    "a cycle among the game's folders": {"track/Trigger.cpp": '#include "flow/GUIManager.h"'},
    "only the program puts the game together": {"world/Deer.cpp": '#include "app/Types.cpp"'},
    "the platform knows nothing of the game": {"platform/scene/Scene.cpp": '#include "flow/GUIManager.h"'},
    "does not depend on its shell": {"platform/scene/Obj.cpp": '#include "platform/shell/Window.cpp"'},
}


def run(files: dict) -> subprocess.CompletedProcess:
    with tempfile.TemporaryDirectory() as tmp:
        for name, text in files.items():
            path = Path(tmp) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text + "\n")
        return subprocess.run([sys.executable, TOOL, "--check", tmp], capture_output=True, text=True)


def main() -> int:
    failures = []
    good = run(LAYERED)
    if good.returncode != 0:
        failures.append(f"layered tree refused: {good.stderr}")
    if ["flow", "includes", "track"] not in [line.split() for line in good.stdout.splitlines()]:
        failures.append(f"graph not printed as expected:\n{good.stdout}")
    for why, extra in BAD.items():
        result = run({**LAYERED, **extra})
        if result.returncode != 1 or why not in result.stderr:
            failures.append(f"not refused ({why}): {result.returncode} {result.stderr}")
    for f in failures:
        print(f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

"""The state of a race after a fixed number of frames, to compare runs and builds.

usage: race_state.py <jeep binary> [<another jeep binary>]

Level 3 (a race against two opponents) driven by the autopilot for 3,000 frames: prints where
the three cars are and a hash of that state; given a second build, also how far apart each car
ends up in the two.
"""

import hashlib
import json
import math
import sys

from console import Console

GUI = "GUIManager"
FRAMES = 3000


def race_state(binary, frames=FRAMES):
    """The cars' poses and the race clock after `frames` frames of level 3."""
    with Console(binary) as c:
        c.until("GameManager.mainstate", "MENU", seconds=6)
        c.call(GUI, "level3")
        c.until("GameManager.mainstate", "GAME", seconds=5.1)
        c.ok("autopilot", on=True)
        paths = c.ok("objects", component="VehicleController")["objects"]
        starts = {path: c.get(f"#{path}.position") for path in paths}
        c.frames(frames)
        cars = {path: {"start": starts[path], "position": c.get(f"#{path}.position"),
                       "rotation": c.get(f"#{path}.rotation")} for path in paths}
        return {"cars": cars, "clock": c.get(f"{GUI}.time"), "frame": c.state()["frame"]}


def state_hash(state):
    return hashlib.sha256(json.dumps(state, sort_keys=True).encode()).hexdigest()[:16]


def distances(a, b):
    """Metres between each car's place in `a` and in `b`."""
    return {path: math.dist(car["position"], b["cars"][path]["position"])
            for path, car in a["cars"].items() if path in b["cars"]}


def main(binaries):
    states = [race_state(binary) for binary in binaries]
    for binary, state in zip(binaries, states):
        print(f"{binary}: hash {state_hash(state)}, clock {state['clock']:.3f}")
        for path, car in state["cars"].items():
            print(f"  {path}: {', '.join(f'{v:.3f}' for v in car['position'])}")
    if len(states) == 2:
        for path, metres in distances(*states).items():
            print(f"{path}: {metres:.2e} m apart")


if __name__ == "__main__":
    main(sys.argv[1:])

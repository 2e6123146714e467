"""The same console script twice gives the same race, frame for frame: level 3's three cars end
3,000 frames of autopilot racing in the same places, to the last bit.

usage: qa_race_determinism.py <jeep binary>
"""

import math
import sys

from race_state import race_state, state_hash


def main(binary):
    first, second = race_state(binary), race_state(binary)
    assert len(first["cars"]) == 3, f"expected three cars, found {list(first['cars'])}"
    for path, car in first["cars"].items():
        assert math.dist(car["start"], car["position"]) > 50, f"{path} hardly moved: {car}"
    assert first == second, f"two runs differ:\n{first}\n{second}"
    print(f"two runs of level 3: the same state, hash {state_hash(first)}")


if __name__ == "__main__":
    main(sys.argv[1])

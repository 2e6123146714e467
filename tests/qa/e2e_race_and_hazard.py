"""End to end with physics on: a player who stays still loses a race to the opponents, and a
hazard ends a run, after which a continue puts the car back at the last save zone it crossed,
upright and at rest.

usage: e2e_race_and_hazard.py <jeep binary>
"""

import math
import sys

import player
from console import Console

GUI = "GUIManager"
SAVER = "Colliderrrrrover"


def start(c, level):
    c.ok("prefs_set", key="LevelLOcked", value=level)
    player.wait_for_menu(c)
    player.open_garage(c)
    player.open_level_panel(c)
    player.start_level(c, level)


def distance(a, b):
    return math.dist(a, b)


def standing_still_loses_the_race(binary):
    with Console(binary) as c:
        start(c, 3)
        c.until("GameManager.mainstate", "GAMEOVER", seconds=200)
        c.expect(f"{GUI}.youLose.text", "Your Opponent Won")
        assert c.get(f"{GUI}.time") > 0, "lost to the opponents, not to the clock"


def hazard_then_continue_from_the_save_zone(binary):
    with Console(binary) as c:
        start(c, 2)
        spawn = c.get(f"{SAVER}.currentposition")
        c.ok("autopilot", on=True)
        # Drive on until the first save zone keeps a new spot.
        for _ in range(120):
            c.seconds(0.5)
            if distance(c.get(f"{SAVER}.currentposition"), spawn) > 5:
                break
        saved = c.get(f"{SAVER}.currentposition")
        assert distance(saved, spawn) > 5, "the car never crossed a save zone"
        c.ok("autopilot", on=False)
        pool = c.get("#Levels/Level2/Hazards/Pool1.position")
        c.set("tag:Player.position", [pool[0], pool[1] + 1.5, pool[2]])
        c.until("GameManager.mainstate", "GAMEOVER", seconds=4)
        c.expect("tag:Player.RigidBody.isKinematic", True)
        c.frames()

        c.tap("Continue")
        assert distance(c.get("tag:Player.position"), saved) < 0.01
        c.expect("tag:Player.localRotation", [0.0, 0.0, 0.0, 1.0])
        c.seconds(3.1)
        c.expect("tag:Player.RigidBody.isKinematic", False)
        c.until("GameManager.mainstate", "GAME", seconds=2.1)
        position = c.get("tag:Player.position")
        assert distance(position, saved) < 1.5, f"the car settled at {position}, saved {saved}"
        assert c.get("tag:Player.RigidBody.speed") < 0.5, "the car stands still"
        up = c.get("tag:Player.rotation")
        tilt = 2 * math.degrees(math.asin(min(1.0, math.hypot(up[0], up[2]))))
        assert tilt < 15, f"the car stands upright (tilted {tilt:.1f} degrees)"


def main(binary):
    standing_still_loses_the_race(binary)
    hazard_then_continue_from_the_save_zone(binary)
    print("race lost standing still; hazard and continue: ok")


if __name__ == "__main__":
    main(sys.argv[1])

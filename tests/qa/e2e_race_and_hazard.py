"""End to end with physics on: a player who stays still loses a race to the opponents; a continue
before any save zone puts the car back at the level's start; and a hazard ends a run, after
which a continue puts the car back at the last save zone it crossed, upright, facing the way it
drove there, and at rest.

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


def heading(rotation):
    """Degrees about the up axis of a rotation [x, y, z, w], 0 facing +z."""
    x, y, z, w = rotation
    return math.degrees(math.atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y)))


def tilt(rotation):
    """Degrees between the car's up axis and the world's."""
    x, y, z, w = rotation
    up_y = 1 - 2 * (x * x + z * z)
    return math.degrees(math.acos(max(-1.0, min(1.0, up_y))))


def turn_between(a, b):
    return abs((a - b + 180) % 360 - 180)


def assert_back_on_the_spot(c, spot, facing):
    """After a continue: three seconds frozen, then down on the spot, upright, facing, still."""
    c.seconds(3.1)
    c.expect("tag:Player.RigidBody.isKinematic", False)
    c.until("GameManager.mainstate", "GAME", seconds=2.1)
    position = c.get("tag:Player.position")
    assert distance(position, spot) < 1.5, f"the car settled at {position}, saved {spot}"
    assert c.get("tag:Player.RigidBody.speed") < 0.5, "the car stands still"
    rotation = c.get("tag:Player.rotation")
    assert tilt(rotation) < 5, f"the car stands upright (tilted {tilt(rotation):.1f} degrees)"
    turned = turn_between(heading(rotation), facing)
    assert turned < 15, f"the car faces {turned:.1f} degrees off the saved heading"


def standing_still_loses_the_race(binary):
    with Console(binary) as c:
        start(c, 3)
        c.until("GameManager.mainstate", "GAMEOVER", seconds=200)
        c.expect(f"{GUI}.youLose.text", "Your Opponent Won")
        assert c.get(f"{GUI}.time") > 0, "lost to the opponents, not to the clock"


def continue_before_any_save_zone_goes_back_to_the_start(binary):
    with Console(binary) as c:
        start(c, 5)
        spot = c.get("#Levels/Level5/Start.position")
        facing = heading(c.get("#Levels/Level5/Start.rotation"))
        # Somewhere off the road, turned round, short of the first save zone.
        c.set("tag:Player.position", [spot[0] + 12, spot[1] + 2, spot[2] + 6])
        c.set("tag:Player.rotation", [0.0, 0.96, 0.28, 0.0])
        player.lose_on_the_clock(c)
        c.tap("Continue")
        assert distance(c.get("tag:Player.position"), spot) < 3, "back at the level's start"
        assert_back_on_the_spot(c, spot, facing)


def hazard_then_continue_from_the_save_zone(binary):
    with Console(binary) as c:
        start(c, 2)
        spawn = c.get(f"{SAVER}.currentposition")
        c.ok("autopilot", on=True)
        # Drive on until the first save zone keeps a new spot.
        for _ in range(240):
            c.seconds(0.25)
            if distance(c.get(f"{SAVER}.currentposition"), spawn) > 5:
                break
        saved = c.get(f"{SAVER}.currentposition")
        assert distance(saved, spawn) > 5, "the car never crossed a save zone"
        driving = heading(c.get("tag:Player.rotation"))
        facing = c.get(f"{SAVER}.savedHeading")
        assert turn_between(facing, driving) < 20, f"saved heading {facing}, driving {driving}"
        c.ok("autopilot", on=False)
        pool = c.get("#Levels/Level2/Hazards/Pool1.position")
        c.set("tag:Player.position", [pool[0], pool[1] + 1.5, pool[2]])
        c.until("GameManager.mainstate", "GAMEOVER", seconds=4)
        c.expect("tag:Player.RigidBody.isKinematic", True)
        c.frames()

        c.tap("Continue")
        assert distance(c.get("tag:Player.position"), saved) < 0.01
        assert_back_on_the_spot(c, saved, facing)


def main(binary):
    standing_still_loses_the_race(binary)
    continue_before_any_save_zone_goes_back_to_the_start(binary)
    hazard_then_continue_from_the_save_zone(binary)
    print("race lost standing still; continue from the start; hazard and continue: ok")


if __name__ == "__main__":
    main(sys.argv[1])

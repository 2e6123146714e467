"""End to end: the autopilot with jeep 1 completes one level from a fresh start, by real
contacts with physics on, within the level's time limit, and the stored progress opens the
next level.

usage: e2e_autopilot_level.py <jeep binary> <level 1..15>
"""

import sys

import player
from console import Console

GUI = "GUIManager"


def race_to_the_finish(c, level, limit):
    """Runs until the completion's first stage; returns the seconds left on the clock."""
    reply = c.frames(round((limit + 5) * 60),
                     until={"path": f"{GUI}.iscompletetest", "equals": True})
    if not reply["reached"]:
        raise AssertionError(
            f"level {level} not completed: state {c.get('GameManager.mainstate')}, "
            f"clock {c.get(GUI + '.time')}, car at {c.get('tag:Player.position')}, "
            f"autopilot at {c.get('tag:Player.Autopilot.progress')} m, "
            f"log {c.ok('log')['lines'][-5:]}")
    left = c.get(f"{GUI}.time")
    assert left > 0, f"level {level} finished after its time ran out ({left})"
    return left


def main(binary, level):
    with Console(binary) as c:
        # The earlier levels count as completed, so that this one's button is open.
        c.ok("prefs_set", key="LevelLOcked", value=level)
        player.wait_for_menu(c)
        player.open_garage(c)
        player.open_level_panel(c)
        limit = player.start_level(c, level)
        c.expect("tag:Player.VehicleController.profile", 1)
        c.ok("autopilot", on=True)
        left = race_to_the_finish(c, level, limit)
        # The second stage opens the next level; level 15 reloads into the level panel.
        c.until(f"{GUI}.islevelselection", True, seconds=2.5)
        c.frames(3)
        if level < 15:
            assert c.ok("prefs")["values"]["LevelLOcked"] == level + 1
            c.expect("GameManager.mainstate", "LEVELCOMPLETE")
            c.tap("Next")
            c.frames(2)
            c.expect(f"{GUI}.level{level + 1}lock.active", False)
        c.expect("GameManager.mainstate", "LEVELS")
        print(f"level {level}: completed with {limit - left:.1f} s of {limit} s used")


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))

"""QA: one level of each kind played to its end through contacts, the way the triggers report
them: level 1 along its chain of ten checkpoints, level 2 to its finish line, level 3 raced to
the finish ahead of both opponents. On the way the pointer must turn toward each next target as
the markers are passed, and each completed level must open the next one in the level panel. The
first level is also paused, lost on the clock and continued half-way. Every screen is left by
tapping its buttons.

usage: qa_level_kinds.py <jeep binary>
"""

import math
import sys

import player
from console import Console, ConsoleError

GUI = "GUIManager"
POINTER = "#GamePlay/Pointer"
# The pointer's list for each level: Target for level 1, Target1 for level 2, ...
POINTER_LIST = {1: "Target", 2: "Target1", 3: "Target2"}


def forward(q):
    """The direction a rotation [x, y, z, w] turns +Z to."""
    x, y, z, w = q
    return (2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y))


def expect_pointer_toward(c, target):
    c.seconds(1.5)  # the pointer turns gradually
    here = c.get(f"{POINTER}.position")
    there = c.get(f"#{target}.position")
    to = [b - a for a, b in zip(here, there)]
    length = math.sqrt(sum(v * v for v in to))
    cosine = sum(f * t / length for f, t in zip(forward(c.get(f"{POINTER}.rotation")), to))
    if cosine < 0.995:
        raise ConsoleError(f"the pointer is {math.degrees(math.acos(cosine)):.1f} degrees off {target}")


def launch(c, level):
    """From the open level panel: the level button, the loading overlay, the race set-up."""
    player.start_level(c, level)
    c.seconds(3.2)  # the gameplay objects, the pointer among them, come in three seconds later
    c.expect(f"{GUI}.GamePlayObjects.active", True)


def pointer_targets(c, level):
    targets = [t["object"] for t in c.get(f"{POINTER}.LookAtTargetController.{POINTER_LIST[level]}")]
    assert targets and all(t.startswith(f"Levels/Level{level}/") for t in targets), targets
    return targets


def pass_marker(c, marker):
    """The player's car reaches a marker: the pointer was aiming at it, and it goes."""
    expect_pointer_toward(c, marker)
    c.ok("contact", a="tag:Player", b=f"#{marker}")
    c.frames()
    if c.send("get", path=f"#{marker}.present").get("ok"):
        raise ConsoleError(f"{marker} is still there after the car passed it")


def complete_and_open_next(c, level):
    """Level completion, then the level panel with the next level open."""
    player.reach_level_complete(c)
    c.expect("ScoreManager.totalscore", 750 * level)
    player.next_level(c, level)


def checkpoint_level(c):
    """Level 1: ten gates, each with its marker; only the live gate counts."""
    launch(c, 1)
    markers = pointer_targets(c, 1)
    chain = "#Levels/Level1/Checkpoints.Checkpointmanager"
    gates = [g["object"] for g in c.get(f"{chain}.ckharray")]
    assert len(gates) == 10 and len(markers) == 10, (gates, markers)
    for i, (gate, marker) in enumerate(zip(gates, markers)):
        c.expect(f"#{gate}.active", True)
        c.expect(f"{chain}.CurrentCP", i)
        pass_marker(c, marker)
        c.ok("contact", a="tag:Player", b=f"#{gate}")
        c.frames()
        if i < 9:
            c.expect(f"#{gate}.active", False)
            c.expect(f"#{gates[i + 1]}.active", True)
        if i == 4:
            # Half-way: a pause, then a loss on the clock and a continue; the chain stays.
            player.pause_and_resume(c)
            player.lose_on_the_clock(c)
            player.continue_run(c)
            c.set(f"{GUI}.time", 200)
            c.expect(f"{chain}.CurrentCP", 5)
    complete_and_open_next(c, 1)


def finish_level(c):
    """Level 2: markers along the road, then the finish line, which goes once touched."""
    launch(c, 2)
    targets = pointer_targets(c, 2)
    *markers, finish = targets
    assert finish == "Levels/Level2/Finish", targets
    for marker in markers:
        pass_marker(c, marker)
    expect_pointer_toward(c, finish)
    c.ok("contact", a="tag:Player", b=f"#{finish}")
    c.frames()
    complete_and_open_next(c, 2)


def race_level(c):
    """Level 3: the player's car reaches the race finish while both opponents are still at
    their starts; the finish takes one opponent off the road."""
    launch(c, 3)
    c.expect("#Cars/Opponent1.active", True)
    c.expect("#Cars/Opponent2.active", True)
    for car in ("Opponent1", "Opponent2"):
        start = c.get(f"#Levels/Level3/{car}Start.position")
        at = c.get(f"#Cars/{car}.position")
        assert math.dist(start, at) < 0.01, f"{car} is at {at}, not at its start {start}"
    *markers, finish = pointer_targets(c, 3)
    assert finish == "Levels/Level3/Finish", finish
    for marker in markers:
        pass_marker(c, marker)
    expect_pointer_toward(c, finish)
    c.ok("contact", a="tag:Player", b=f"#{finish}")
    c.frames()
    c.expect("#Cars/Opponent1.active", False)
    c.expect("#Cars/Opponent2.active", True)
    complete_and_open_next(c, 3)


def main(binary):
    with Console(binary, "--no-physics") as c:
        player.wait_for_menu(c)
        player.open_garage(c)
        player.open_level_panel(c)
        checkpoint_level(c)
        finish_level(c)
        race_level(c)
    print("a checkpoint, a finish and a race level played through: ok")


if __name__ == "__main__":
    main(sys.argv[1])

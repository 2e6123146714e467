"""The player's way through the game's screens, by tapping its buttons as a finger does. Each
step checks that it got where the button leads; a button that is wired wrong, hidden or covered
fails here. Only what no button does (the clock running out, the car reaching a gate) goes
through the console's other commands.
"""

from console import ConsoleError

GUI = "GUIManager"


def wait_for_menu(c):
    c.until("GameManager.mainstate", "MENU", seconds=6)
    c.frames(2)
    c.expect(f"{GUI}.mainMenuObj.active", True)


def open_garage(c):
    c.tap("PLAY")
    c.expect("GameManager.mainstate", "LEVELS")
    c.expect(f"{GUI}.jeepmenu.active", True)


def open_level_panel(c):
    """The garage's race button, then the three-second splash into the level panel."""
    c.tap("RACE")
    c.until(f"{GUI}.levelpannel.active", True, seconds=3)
    c.expect(f"{GUI}.jeepmenu.active", False)


def start_level(c, level):
    """From the open level panel: its page, the level's button, the loading overlay, the race.
    Returns the level's time limit, as the race set-up put it on the clock."""
    c.expect(f"{GUI}.levelpannel.active", True)
    if level >= 9 and not c.get(f"{GUI}.level9t015.active"):
        c.tap(">")
    c.tap(str(level))
    c.expect(f"{GUI}.isloading.active", True)
    c.until("GameManager.mainstate", "GAME", seconds=5.1)
    c.expect(f"{GUI}.levelsArrayo[{level - 1}].active", True)
    limit = c.get(f"{GUI}.time")
    c.frames()
    c.expect(f"{GUI}.gameHUDObj.active", True)
    return limit


def pause_and_resume(c):
    c.tap("II")
    c.expect("GameManager.mainstate", "PAUSE")
    c.expect(f"{GUI}.pauseObj.active", True)
    c.frames()
    assert c.state()["timeScale"] == 0, "the pause panel freezes the game"
    c.tap("Resume")
    c.expect("GameManager.mainstate", "GAME")
    assert c.state()["timeScale"] == 1, "resuming lets the game run again"


def lose_on_the_clock(c):
    c.set(f"{GUI}.time", 0.5)
    c.until("GameManager.mainstate", "GAMEOVER", seconds=4)
    c.frames()
    assert c.state()["timeScale"] == 0, "the game-over panel freezes the game"
    c.expect(f"{GUI}.gameOverObj.active", True)


def continue_run(c):
    """Continue: five seconds behind the loading overlay, then the race goes on."""
    c.tap("Continue")
    c.expect(f"{GUI}.isloading.active", True)
    c.until("GameManager.mainstate", "GAME", seconds=5.1)


def pass_gates(c, level, gates=None):
    """The player's car drives through the level's checkpoint gates, in order."""
    chain = f"#Levels/Level{level}/Checkpoints.Checkpointmanager"
    every = [g["object"] for g in c.get(f"{chain}.ckharray")]
    for gate in every if gates is None else every[gates]:
        c.ok("contact", a="tag:Player", b=f"#{gate}")
        c.frames()
    return every


def reach_level_complete(c):
    c.until("GameManager.mainstate", "LEVELCOMPLETE", seconds=3)
    c.frames()
    c.expect(f"{GUI}.levelCompleteObj.active", True)
    assert c.state()["timeScale"] == 0, "the level-complete panel freezes the game"


def next_level(c, level):
    """The level-complete panel's Next: back to the level panel with the next level open."""
    c.tap("Next")
    c.until(f"{GUI}.levelpannel.active", True, seconds=2)
    c.frames()
    c.expect("GameManager.mainstate", "LEVELS")
    if level < 15:
        c.expect(f"{GUI}.level{level + 1}lock.active", False)
    if level + 2 <= 15:
        c.expect(f"{GUI}.level{level + 2}lock.active", True)


def refused(c, **target):
    """A tap that must be refused; returns the reason."""
    reply = c.send("tap", **target)
    if reply.get("ok"):
        raise ConsoleError(f"tap {target} was taken: {reply}")
    return reply["error"]

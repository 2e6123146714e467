"""QA: a lost run continued and another restarted, and a jeep bought with points.

usage: qa_game_over_and_garage.py <jeep binary>
"""

import sys

from console import Console

GUI = "GUIManager"


def start_level(c, level):
    c.call(GUI, "OnPlay")
    c.call(GUI, "levelpannels")
    c.until(f"{GUI}.levelpannel.active", True, seconds=3)
    c.call(GUI, f"level{level}")
    c.until("GameManager.mainstate", "GAME", seconds=5.1)


def lose_on_the_clock(c):
    c.set(f"{GUI}.time", 0.5)
    c.until("GameManager.mainstate", "GAMEOVER", seconds=4)
    c.frames()
    assert c.state()["timeScale"] == 0, "the game-over panel freezes the game"
    c.expect(f"{GUI}.gameOverObj.active", True)


def main(binary):
    with Console(binary, "--no-physics") as c:
        c.until("GameManager.mainstate", "MENU", seconds=6)

        # A jeep bought with points: 3000 points buy jeep 2 (2500).
        c.ok("prefs_set", key="totalscore", value=3000)
        c.frames()
        c.call(GUI, "OnPlay")
        c.call(GUI, "Next")
        c.frames(2)
        c.expect(f"{GUI}.JeepButtonCounter", 2)
        c.expect(f"{GUI}.lock2.active", True)
        c.call(GUI, "jeep2lock")
        c.frames()
        c.expect(f"{GUI}.lock2.active", False)
        c.expect(f"{GUI}.playlock[0].active", True)
        values = c.ok("prefs")["values"]
        assert values["LockLevel"] == 2 and values["totalscore"] == 500, values
        c.expect("ScoreManager.totalscore", 500)
        c.call(GUI, "jeep3lock")
        c.expect(f"{GUI}.notenoughpoints.active", True)
        c.call(GUI, "ok")
        c.call(GUI, "selectionbacktomenue")
        c.frames()

        # A lost run, continued: five seconds behind the loading overlay, then the race again.
        start_level(c, 1)
        c.expect("tag:Player.VehicleController.profile", 2)
        c.seconds(3.2)
        lose_on_the_clock(c)
        c.call(GUI, "contin")
        c.expect(f"{GUI}.isloading.active", True)
        c.expect(f"{GUI}.opponentcars[0].active", False)
        c.until("GameManager.mainstate", "GAME", seconds=5.1)
        c.expect(f"{GUI}.opponentcars[0].active", True)
        c.frames()
        c.expect(f"{GUI}.ovee", True)  # the clock is still out: the next loss starts at once

        # ... and restarted: the scene reloads and the same level starts again with jeep 2.
        c.until("GameManager.mainstate", "GAMEOVER", seconds=4)
        c.frames()  # the panel is up and the game frozen, as a player would see it
        c.call(GUI, "OnRestart")
        c.seconds(0.6)
        assert any(e["kind"] == "scene" for e in c.events()), "the game scene reloaded"
        c.frames()
        assert c.ok("prefs")["values"]["onrestart1"] == 0
        c.expect(f"{GUI}.levels", 1)
        c.expect(f"{GUI}.JeepButtonCounter", 2)
        c.until("GameManager.mainstate", "GAME", seconds=5.1)
        c.expect(f"{GUI}.time", 300)
        c.expect(f"{GUI}.levelsArrayo[0].active", True)
    print("game over, continue, restart and the garage: ok")


if __name__ == "__main__":
    main(sys.argv[1])

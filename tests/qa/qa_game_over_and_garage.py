"""QA: a jeep bought with points, then a run lost, continued, lost again and restarted, and the
level completed, all by tapping the buttons a player taps.

usage: qa_game_over_and_garage.py <jeep binary>
"""

import sys

import player
from console import Console

GUI = "GUIManager"


def buy_jeep_two(c):
    """3000 points buy jeep 2 (2500); jeep 3 (5000) stays out of reach."""
    c.ok("prefs_set", key="totalscore", value=3000)
    c.frames()
    player.open_garage(c)
    assert "hidden" in player.refused(c, path="#Canvas/Levels/Garage/Previous"), \
        "no jeep before the first"
    c.tap(">")
    c.frames()
    c.expect(f"{GUI}.JeepButtonCounter", 2)
    c.expect(f"{GUI}.lock2.active", True)
    assert "hidden" in player.refused(c, path="#Canvas/Levels/Garage/PlaySelection/Jeep2/Race")
    c.tap("BUY")
    c.expect(f"{GUI}.lock2.active", False)
    c.expect(f"{GUI}.playlock[0].active", True)
    values = c.ok("prefs")["values"]
    assert values["LockLevel"] == 2 and values["totalscore"] == 500, values
    c.expect("ScoreManager.totalscore", 500)
    c.tap(">")
    c.frames()
    c.tap("BUY")
    c.expect(f"{GUI}.notenoughpoints.active", True)
    c.tap("OK")
    c.expect(f"{GUI}.notenoughpoints.active", False)
    c.tap("<")
    c.frames()
    c.expect(f"{GUI}.JeepButtonCounter", 2)
    c.tap("< Menu")
    c.expect("GameManager.mainstate", "MENU")


def main(binary):
    with Console(binary, "--no-physics") as c:
        player.wait_for_menu(c)
        buy_jeep_two(c)

        # A lost run, continued: the opponents wait behind the loading overlay with the car.
        player.open_garage(c)
        c.expect(f"{GUI}.JeepButtonCounter", 2)
        player.open_level_panel(c)
        player.start_level(c, 1)
        c.expect("tag:Player.VehicleController.profile", 2)
        c.seconds(3.2)
        player.pause_and_resume(c)
        player.lose_on_the_clock(c)
        c.tap("Continue")
        c.expect(f"{GUI}.isloading.active", True)
        c.expect(f"{GUI}.opponentcars[0].active", False)
        c.until("GameManager.mainstate", "GAME", seconds=5.1)
        c.expect(f"{GUI}.opponentcars[0].active", True)
        c.frames()
        c.expect(f"{GUI}.ovee", True)  # the clock is still out: the next loss starts at once

        # ... and restarted: the scene reloads and the same level starts again with jeep 2.
        c.until("GameManager.mainstate", "GAMEOVER", seconds=4)
        c.frames()  # the panel is up and the game frozen, as a player would see it
        c.events()
        c.tap("Restart")
        c.seconds(0.6)
        assert any(e["kind"] == "scene" for e in c.events()), "the game scene reloaded"
        c.frames()
        assert c.ok("prefs")["values"]["onrestart1"] == 0
        c.expect(f"{GUI}.levels", 1)
        c.expect(f"{GUI}.JeepButtonCounter", 2)
        c.until("GameManager.mainstate", "GAME", seconds=5.1)
        c.expect(f"{GUI}.time", 300)
        c.expect(f"{GUI}.levelsArrayo[0].active", True)

        # This time through every gate to the level-complete panel.
        c.seconds(3.2)
        player.pass_gates(c, 1)
        player.reach_level_complete(c)
        player.next_level(c, 1)
    print("the garage, game over, continue, restart and completion: ok")


if __name__ == "__main__":
    main(sys.argv[1])

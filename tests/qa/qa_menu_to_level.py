"""QA: from the loading scene through the menu, the garage and the level panel into level 1,
paused, lost on the clock, continued and completed, back to the menu through the buttons, and
into a race again and out through the pause panel's menu button, by tapping the buttons a
player taps.

usage: qa_menu_to_level.py <jeep binary>
"""

import sys

import player
from console import Console

GUI = "GUIManager"


def main(binary):
    with Console(binary, "--no-physics") as c:
        assert c.state()["scene"] == "LoadingScene"
        c.until("GameManager.mainstate", "MENU", seconds=6)
        assert c.state()["scene"] == "GameScene"
        c.frames(2)
        c.expect(f"{GUI}.mainMenuObj.active", True)
        c.expect(f"{GUI}.jeepmenu.active", True)
        assert "show_banner" in c.adverts()

        player.open_garage(c)
        c.expect(f"{GUI}.levelsObj.active", True)
        player.open_level_panel(c)
        assert c.adverts() == ["interstitial"]
        assert "covered at its centre by Canvas/Levels/LevelPanel/Page1/Level2/Lock" in \
            player.refused(c, text="2"), "level 2 is under its lock"

        player.start_level(c, 1)
        c.expect("tag:Player.VehicleController.switchedOn", True)
        assert c.adverts()[-1] == "hide_banner", "the banner is hidden in a race"
        c.seconds(3.2)
        c.expect(f"{GUI}.GamePlayObjects.active", True)
        assert c.get(f"{GUI}.timer.text").startswith("04:5")

        player.pause_and_resume(c)
        player.pass_gates(c, 1, slice(0, 4))
        player.lose_on_the_clock(c)
        player.continue_run(c)
        c.set(f"{GUI}.time", 100)
        player.pass_gates(c, 1, slice(4, 10))
        player.reach_level_complete(c)
        c.expect("ScoreManager.totalscore", 750)
        player.next_level(c, 1)
        c.tap("< Garage")
        c.expect(f"{GUI}.jeepmenu.active", True)
        c.tap("< Menu")
        c.expect("GameManager.mainstate", "MENU")

        # Into level 2, now open, and out through the pause panel: the game scene reloads.
        player.open_garage(c)
        player.open_level_panel(c)
        player.start_level(c, 2)
        c.tap("II")
        c.frames()  # the pause freezes the game a frame later, before a finger can move on
        c.tap("Main menu")
        c.expect("GameManager.mainstate", "MENU")
        c.expect(f"{GUI}.mainMenuObj.active", True)
        before = c.state()["frame"]
        c.until(f"{GUI}.hideBB", False, seconds=5)
        c.seconds(4.1)
        scenes = [e for e in c.events() if e["kind"] == "scene"]
        assert scenes and scenes[-1]["name"] == "GameScene", "the game scene reloaded"
        c.frames()
        c.expect("GameManager.mainstate", "MENU")
        c.expect(f"{GUI}.levelpannel.active", False)
        assert c.state()["frame"] > before
    print("menu to level 1, paused, lost, continued and completed, and back: ok")


if __name__ == "__main__":
    main(sys.argv[1])

"""QA: from the loading scene to a running level 1 and back to the menu, through the console.

usage: qa_menu_to_level.py <jeep binary>
"""

import sys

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

        c.call(GUI, "OnPlay")
        c.frames()
        c.expect("GameManager.mainstate", "LEVELS")
        c.expect(f"{GUI}.levelsObj.active", True)
        c.call(GUI, "levelpannels")
        c.until(f"{GUI}.levelpannel.active", True, seconds=3)
        assert c.adverts() == ["interstitial"]

        c.call(GUI, "level1")
        c.expect(f"{GUI}.isloading.active", True)
        c.until("GameManager.mainstate", "GAME", seconds=5.1)
        c.frames()
        c.expect(f"{GUI}.gameHUDObj.active", True)
        c.expect(f"{GUI}.levelsArrayo[0].active", True)
        c.expect("tag:Player.VehicleController.switchedOn", True)
        assert c.adverts()[-1] == "hide_banner", "the banner is hidden in a race"
        c.seconds(3.2)
        c.expect(f"{GUI}.GamePlayObjects.active", True)
        assert c.get(f"{GUI}.timer.text").startswith("04:5")

        c.call(GUI, "OnMenu")
        c.frames()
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
    print("menu to level 1 and back: ok")


if __name__ == "__main__":
    main(sys.argv[1])

"""QA: the main menu's picture button switches the 3D resolution between "full" and "auto" by a
tap, shows the choice on its label, saves it, and keeps it across a relaunch.

usage: qa_render_scale_setting.py <jeep binary>
"""

import sys

import player
from console import Console

LABEL = "#Canvas/MainMenu/RenderScale.TextLabel.text"


def stored(c):
    return c.ok("prefs")["values"].get("renderscale")


def main(binary):
    with Console(binary, "--no-physics") as c:
        player.wait_for_menu(c)
        c.expect(LABEL, "Picture: full")
        assert stored(c) is None, "full is the default, nothing stored"

        assert c.tap("Picture: full") == "Canvas/MainMenu/RenderScale"
        c.expect(LABEL, "Picture: auto")
        assert stored(c) == 0

        c.ok("relaunch")
        player.wait_for_menu(c)
        c.expect(LABEL, "Picture: auto")
        assert stored(c) == 0, "kept across a relaunch"

        c.tap("Picture: auto")
        c.expect(LABEL, "Picture: full")
        assert stored(c) == 1

        # A value written behind the button's back shows at once.
        c.ok("prefs_set", key="renderscale", value=0)
        c.frames()
        c.expect(LABEL, "Picture: auto")
    print("render scale: tapped to auto, kept across a relaunch, tapped back to full: ok")


if __name__ == "__main__":
    main(sys.argv[1])

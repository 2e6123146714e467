"""A monkey plays every level: random taps on the buttons a finger could press, random key
presses and random pedal work (the throttle, brake, steering and handbrake keys that the touch
pedals press), physics on. Every second of play it checks that the game still answers, that its
state is one of the game's own, that the player has a way on, and that the saves on disk load.

"A way on" is a button that takes a tap, a race that runs, or a screen that changes by itself
within a grace period (a loading overlay, a splash, an advert closing): a screen that stays the
same for STUCK_SECONDS while every tap on it is refused is a soft-lock.

The same seed plays the same game. A failure names the seed, the level and the last actions, so
that `monkey.py BINARY --seed N --levels L` plays it again.

usage: monkey.py <jeep binary> [--seed N] [--seconds S] [--levels 1,2,...]
"""

import argparse
import math
import random
import sys
from collections import deque

import player
from console import Console, ConsoleError

GUI = "GUIManager"
STATES = {"MENU", "LEVELS", "GAME", "GAMEOVER", "LEVELCOMPLETE", "PAUSE", "HOWTOPLAY", "QUIT"}
KEYS = ["Escape", "Enter", "Space", "Up", "Down", "Left", "Right", "C"]
PEDALS = [["Up"], ["Down"], ["Up", "Left"], ["Up", "Right"], ["Down", "Left"], ["Space"], []]
STUCK_SECONDS = 12
FPS = 60


class Monkey:
    def __init__(self, c, rng, level):
        self.c = c
        self.rng = rng
        self.level = level
        self.history = deque(maxlen=12)
        self.frames_played = 0
        self.since_change = 0  # frames the screen has looked the same while no tap was taken
        self.last_look = None
        self.tap_taken = False

    def fail(self, why):
        raise ConsoleError(f"level {self.level}, after {self.frames_played / FPS:.0f} s: {why}; "
                           f"last actions: {list(self.history)}")

    def send(self, cmd, **args):
        if self.c._proc.poll() is not None:
            self.fail(f"the game ended with status {self.c._proc.returncode}")
        try:
            return self.c.send(cmd, **args)
        except ConsoleError as e:
            self.fail(str(e))

    def value(self, path):
        reply = self.send("get", path=path)
        return reply["value"] if reply.get("ok") else None

    def pressable(self):
        """The buttons shown and switched on; a tap may still find one covered."""
        found = []
        for button in self.send("objects", component="Button").get("objects", []):
            if self.value(f"#{button}.activeInHierarchy") and \
                    self.value(f"#{button}.Button.enabled") and \
                    self.value(f"#{button}.Button.interactable"):
                found.append(button)
        return found

    def play(self, frames, **args):
        reply = self.send("frame", count=frames, dt=1 / FPS, **args)
        if not reply.get("ok"):
            self.fail(f"frame refused: {reply.get('error')}")
        self.frames_played += frames

    def act(self, buttons):
        roll = self.rng.random()
        if buttons and roll < 0.35:
            button = self.rng.choice(buttons)
            reply = self.send("tap", path=f"#{button}")
            self.history.append(f"tap {button}" + ("" if reply.get("ok") else " (refused)"))
            self.tap_taken |= bool(reply.get("ok"))
            self.play(1)
        elif roll < 0.5:
            key = self.rng.choice(KEYS)
            self.history.append(f"key {key}")
            self.play(1, keys=[key])
        else:
            hold = self.rng.choice(PEDALS)
            frames = self.rng.randint(1, 30)
            self.history.append(f"hold {hold} {frames}")
            self.play(frames, hold=hold)

    def check(self, buttons):
        state = self.send("state")
        if not state.get("ok"):
            self.fail(f"state refused: {state.get('error')}")
        if state["scene"] == "GameScene" and state["mainstate"] not in STATES:
            self.fail(f"unknown main state {state['mainstate']!r}")
        scale = state["timeScale"]
        if not (isinstance(scale, (int, float)) and math.isfinite(scale) and scale >= 0):
            self.fail(f"time scale {scale!r}")
        prefs = self.send("prefs")
        if not prefs.get("ok") or prefs.get("saveError") is not None:
            self.fail(f"saves: {prefs.get('saveError') or prefs.get('error')}")
        if prefs["saved"] is None or not isinstance(prefs["saved"], dict):
            self.fail("the saved file does not load")
        racing = state["mainstate"] == "GAME" and scale > 0
        look = (state["scene"], state["mainstate"], scale, tuple(buttons),
                self.value(f"{GUI}.isloading.active"))
        if racing or self.tap_taken or look != self.last_look:
            self.since_change = 0
        else:
            self.since_change += FPS
        self.last_look = look
        self.tap_taken = False
        if self.since_change >= STUCK_SECONDS * FPS:
            self.fail(f"soft-lock: {STUCK_SECONDS} s on {look[:3]} where every tap is refused "
                      f"(buttons shown, covered or greyed out: {buttons})")

    def run(self, seconds):
        # The buttons are looked up once a second: a tap on one gone since is refused, as a
        # finger's would miss.
        buttons = self.pressable()
        next_check = FPS
        while self.frames_played < seconds * FPS:
            self.act(buttons)
            if self.frames_played >= next_check:
                buttons = self.pressable()
                self.check(buttons)
                next_check = self.frames_played + FPS


def saves_reload(c, level):
    """The progress kept while playing is saved by a relaunch and loads again in the fresh
    start."""
    before = c.ok("prefs")["values"]
    reply = c.send("relaunch")
    if not reply.get("ok"):
        raise ConsoleError(f"level {level}: relaunch: {reply.get('error')}")
    after = c.ok("prefs")["values"]
    if any(after.get(k) != v for k, v in before.items()):
        raise ConsoleError(f"level {level}: saved {before}, loaded {after}")


def play_level(binary, seed, level, seconds):
    rng = random.Random(f"{seed}/{level}")
    with Console(binary) as c:
        c.ok("prefs_set", key="LevelLOcked", value=level)
        c.ok("prefs_set", key="totalscore", value=rng.randint(0, 2**31 - 1))
        player.wait_for_menu(c)
        player.open_garage(c)
        player.open_level_panel(c)
        player.start_level(c, level)
        Monkey(c, rng, level).run(seconds)
        saves_reload(c, level)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--seconds", type=float, default=180, help="of play per level")
    parser.add_argument("--levels", default=",".join(str(n) for n in range(1, 16)))
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(2**32)
    print(f"monkey: seed {seed}, {args.seconds:g} s a level", flush=True)
    for level in (int(n) for n in args.levels.split(",")):
        try:
            play_level(args.binary, seed, level, args.seconds)
        except ConsoleError as e:
            print(f"monkey: seed {seed}: {e}", file=sys.stderr)
            print(f"again: monkey.py {args.binary} --seed {seed} --levels {level} "
                  f"--seconds {args.seconds:g}", file=sys.stderr)
            return 1
        print(f"level {level}: {args.seconds:g} s of play, no fault", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())

"""A small client for the game's automation console, for QA scripts.

    with Console(jeep_binary) as c:
        c.frames(300)
        assert c.get("GameManager.mainstate") == "MENU"
"""

import json
import subprocess
import tempfile


class ConsoleError(AssertionError):
    pass


class Console:
    def __init__(self, binary, *args, data_dir=None):
        self._tmp = None
        if data_dir is None:
            self._tmp = tempfile.TemporaryDirectory(prefix="jeep-qa-")
            data_dir = self._tmp.name
        self.data_dir = data_dir
        self._proc = subprocess.Popen(
            [binary, "--console", "--quiet", "--data-dir", data_dir, *args],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)

    def __enter__(self):
        return self

    def __exit__(self, kind, value, trace):
        self.close(check=kind is None)

    def send(self, cmd, **args):
        """Sends one command and returns its reply, whatever it says."""
        line = json.dumps({"cmd": cmd, **args})
        self._proc.stdin.write(line + "\n")
        self._proc.stdin.flush()
        reply = self._proc.stdout.readline()
        if not reply:
            raise ConsoleError(f"the console ended after: {line}")
        return json.loads(reply)

    def ok(self, cmd, **args):
        """Sends a command that must succeed."""
        reply = self.send(cmd, **args)
        if not reply.get("ok"):
            raise ConsoleError(f"{cmd} {args}: {reply.get('error')}")
        return reply

    def get(self, path):
        return self.ok("get", path=path)["value"]

    def set(self, path, value):
        self.ok("set", path=path, value=value)

    def call(self, path, op):
        self.ok("call", path=path, op=op)

    def tap(self, text=None, path=None):
        """Taps a button as a finger does, by the text on it or by its path, and runs the frame
        the tap lands in. Returns the button's hierarchy path."""
        target = {"text": text} if path is None else {"path": path}
        button = self.ok("tap", **target)["object"]
        self.frames()
        return button

    def frames(self, count=1, dt=1 / 60, **args):
        return self.ok("frame", count=count, dt=dt, **args)

    def seconds(self, seconds, **args):
        """Runs frames of 1/60 s for about this much game time."""
        return self.frames(max(1, round(seconds * 60)), **args)

    def until(self, path, equals, seconds=30, **args):
        """Runs frames until `path` equals `equals`; fails if it never does."""
        reply = self.frames(round(seconds * 60), until={"path": path, "equals": equals}, **args)
        if not reply.get("reached"):
            raise ConsoleError(f"{path} never became {equals!r}; it is {self.get(path)!r}")
        return reply

    def state(self):
        return self.ok("state")

    def events(self):
        return self.ok("events")["events"]

    def adverts(self):
        return [e["what"] for e in self.events() if e["kind"] == "advert"]

    def expect(self, path, value):
        actual = self.get(path)
        if actual != value:
            raise ConsoleError(f"{path} is {actual!r}, expected {value!r}")

    def close(self, check=True):
        if self._proc.poll() is None:
            self._proc.stdin.close()
            self._proc.wait(timeout=60)
        if self._tmp is not None:
            self._tmp.cleanup()
        if check and self._proc.returncode != 0:
            raise ConsoleError(f"the console exited with {self._proc.returncode}")

#!/usr/bin/env python3
"""Random keyboard and mouse input to `tradepanels demo` on a real X server.

Starts Xvfb (and optionally a window manager), runs the demo there with the
xcb platform, and sends it seeded random key presses, clicks, drags and
wheel turns with xdotool for a bounded time; then closes its other windows
with Escape and quits with Ctrl+Q. Meant for a sanitizer build: any report
in the demo's output, an exit status other than 0 or a demo that does not
quit fails the run. A demo that quits by itself on the way (a menu's Quit)
is started again on the same settings, so that restoring what random input
left is exercised too.

Every choice comes from the seed (--seed, else $TRADEPANELS_XSAN_SEED, else
a fresh one), which is printed first and with a failure; the same seed sends
the same input, though not at exactly the same moments. The input sent is
logged to OUT/input.log, the demo's output to OUT/demo-N.log.

Exit status: 0 passed, 1 failed, 77 skipped (no X server could be started).
"""

import argparse
import os
import random
import re
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drive import SKIPPED, TIMEOUT, Failure, Processes, Skip, XServer, wait_for  # noqa: E402

SCREEN = (1600, 1000)
# What random input presses. Ctrl+Q and the quit menu entry are in: the
# demo is started again when it quits.
KEYS = ([chr(c) for c in range(ord("a"), ord("z") + 1)] + [str(d) for d in range(10)] +
        ["space", "BackSpace", "Delete", "Return", "Escape", "Tab", "shift+Tab", "Up", "Down", "Left", "Right",
         "Home", "End", "Prior", "Next", "shift+F10", "Menu", "F1", "F2", "F5", "F10",
         "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+z", "alt+Down", "alt+Up"])
SHORTCUTS = ["ctrl+Tab", "ctrl+shift+Tab", "ctrl+Next", "ctrl+Prior", "ctrl+w", "ctrl+F4", "ctrl+f", "ctrl+d"]
KINDS = ["cmd", "pst", "act", "ord", "qte", "itm", "opt", "dal"]
TEXTS = ["cmd", "pst", "act", "稳健", "S-1001", "0x10", "&&", "<b>x</b>", "\t", " "]
REPORT = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|WARNING: .*Sanitizer")


class Demo:
    """One run of the demo on the X server."""

    def __init__(self, processes, program, display, folder, number, env):
        self.log_path = os.path.join(folder, f"demo-{number}.log")
        self.env = env
        self.process = processes.start(
            [program, "demo", "--settings", os.path.join(folder, "demo.ini")], open(self.log_path, "wb"), env=env)
        self.window = self.find_window()

    def find_window(self):
        def mapped():
            if self.process.poll() is not None:
                raise Failure(f"the demo exited with status {self.process.returncode} before its window showed")
            done = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), "--name",
                                   "^tradepanels demo"], env=self.env, capture_output=True, text=True,
                                  timeout=TIMEOUT)
            return done.stdout.split()[0] if done.returncode == 0 and done.stdout.split() else None

        # Slow under the sanitizers on two cores: give the start time.
        return wait_for(mapped, "the demo's window", timeout=3 * TIMEOUT)

    def windows(self):
        done = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), "--name", "."],
                              env=self.env, capture_output=True, text=True, timeout=TIMEOUT)
        return done.stdout.split()

    def report(self):
        with open(self.log_path, errors="replace") as log:
            text = log.read()
        match = REPORT.search(text)
        return text[match.start():] if match else None


class Run:
    def __init__(self, options, seed):
        self.options = options
        self.rng = random.Random(seed)
        self.seed = seed
        self.processes = Processes()
        self.sent = 0
        self.starts = 0
        self.input_log = None

    def xdotool(self, *args, check=False):
        done = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=TIMEOUT)
        if check and done.returncode != 0:
            raise Failure(f"xdotool {' '.join(args)}: {done.stderr.strip()}")
        return done

    def send(self, *args):
        self.input_log.write(" ".join(args) + "\n")
        self.input_log.flush()
        self.sent += 1
        self.xdotool(*args)

    def start_demo(self):
        self.starts += 1
        demo = Demo(self.processes, self.options.program, self.display, self.folder, self.starts, self.env)
        self.focus(demo)
        return demo

    def focus(self, demo):
        # Without a window manager nothing gives the window the focus.
        self.xdotool("windowfocus", "--sync", demo.window)

    def point(self, demo):
        """A random point: mostly in the main window, sometimes anywhere
        (popups, the catalogue window)."""
        if self.rng.random() < 0.75:
            done = self.xdotool("getwindowgeometry", "--shell", demo.window)
            geometry = dict(line.split("=", 1) for line in done.stdout.split() if "=" in line)
            try:
                x, y = int(geometry["X"]), int(geometry["Y"])
                width, height = int(geometry["WIDTH"]), int(geometry["HEIGHT"])
                return x + self.rng.randrange(max(width, 1)), y + self.rng.randrange(max(height, 1))
            except (KeyError, ValueError):
                pass  # the window went away; anywhere will do
        return self.rng.randrange(SCREEN[0]), self.rng.randrange(SCREEN[1])

    def one_input(self, demo):
        choice = self.rng.random()
        if choice < 0.35:
            self.send("key", "--delay", "20", self.rng.choice(KEYS))
        elif choice < 0.50:
            self.send("key", "--delay", "20", self.rng.choice(SHORTCUTS))
        elif choice < 0.52:
            self.send("type", "--delay", "20", self.rng.choice(TEXTS))
        elif choice < 0.55:
            # A panel from the search box, so that closing keeps finding tabs.
            self.send("key", "--delay", "20", "ctrl+f")
            self.send("type", "--delay", "20", self.rng.choice(KINDS))
            self.send("key", "--delay", "20", "Down", "Return")
        elif choice < 0.555:
            self.quiet()
            self.send("key", "--delay", "20", "ctrl+q")
        elif choice < 0.85:
            x, y = self.point(demo)
            button = self.rng.choice(["1"] * 8 + ["3"])
            repeat = "2" if self.rng.random() < 0.1 else "1"
            self.send("mousemove", "--sync", str(x), str(y), "click", "--repeat", repeat, button)
        elif choice < 0.93:
            x, y = self.point(demo)
            x2, y2 = self.point(demo)
            self.send("mousemove", "--sync", str(x), str(y), "mousedown", "1", "mousemove", "--sync", str(x2),
                      str(y2), "mouseup", "1")
        else:
            x, y = self.point(demo)
            self.send("mousemove", "--sync", str(x), str(y), "click", "--repeat", str(self.rng.randint(1, 4)),
                      self.rng.choice(["4", "5"]))
        time.sleep(self.rng.choice([0.0, 0.02, 0.05, 0.1]))

    def quiet(self):
        # Before quitting: Qt's line edits fade their clear button in with an
        # animation that has no parent and deletes itself when it ends; a
        # program that exits within its 160 ms loses it (a leak of Qt's, not
        # of the program).
        time.sleep(0.4)

    def check_exit(self, demo, what):
        status = demo.process.returncode
        report = demo.report()
        if report or status != 0:
            raise Failure(f"the demo exited with status {status} {what}"
                          + (f"; the first report:\n{report[:6000]}" if report else f"; see {demo.log_path}"))

    def quit(self, demo):
        """Closes popups and other windows with Escape, then Ctrl+Q."""
        for attempt in range(3):
            for window in demo.windows():
                if window != demo.window:
                    self.xdotool("windowfocus", "--sync", window)
                    self.send("key", "Escape")
            self.focus(demo)
            self.send("key", "Escape", "Escape")
            self.quiet()
            self.send("key", "ctrl+q")
            try:
                demo.process.wait(TIMEOUT)
                return
            except subprocess.TimeoutExpired:
                pass
        raise Failure(f"the demo did not exit on Ctrl+Q; see {demo.log_path}")

    def main(self, out):
        self.folder = out
        os.makedirs(out, exist_ok=True)
        for name in os.listdir(out):
            if name.endswith((".log", ".ini")):
                os.remove(os.path.join(out, name))
        self.input_log = open(os.path.join(out, "input.log"), "w")
        try:
            server = XServer(self.processes, 96, out, size=SCREEN)
            self.display = server.display
            runtime = os.path.join(out, "runtime")
            os.makedirs(runtime, mode=0o700, exist_ok=True)
            self.env = dict(os.environ, DISPLAY=server.display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime,
                            XDG_CONFIG_HOME=os.path.join(out, "config"))
            if self.options.window_manager:
                self.processes.start(self.options.window_manager.split(), open(os.path.join(out, "wm.log"), "wb"),
                                     env=self.env)
            demo = self.start_demo()
            deadline = time.monotonic() + self.options.seconds
            while time.monotonic() < deadline:
                if demo.process.poll() is not None:
                    self.check_exit(demo, f"after input {self.sent} (see {self.input_log.name})")
                    demo = self.start_demo()  # it quit, as asked
                    continue
                if self.sent % 25 == 0:
                    self.focus(demo)
                self.one_input(demo)
            if demo.process.poll() is None:
                self.quit(demo)
            self.check_exit(demo, "at the end")
        finally:
            self.processes.kill_all()
            self.input_log.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the tradepanels program")
    parser.add_argument("--out", required=True, help="folder for logs and settings")
    parser.add_argument("--seconds", type=float, default=60, help="how long to send input (default 60)")
    parser.add_argument("--seed", type=int, help="default: $TRADEPANELS_XSAN_SEED, else a fresh one")
    parser.add_argument("--window-manager", metavar="COMMAND", help="start this window manager first (e.g. openbox)")
    options = parser.parse_args()
    seed = options.seed
    if seed is None and os.environ.get("TRADEPANELS_XSAN_SEED"):
        seed = int(os.environ["TRADEPANELS_XSAN_SEED"])
    if seed is None:
        seed = int.from_bytes(os.urandom(4), "little")
    replay = f"TRADEPANELS_XSAN_SEED={seed}"
    print(f"random input: seed {seed} ({replay} replays it), {options.seconds:.0f} s", flush=True)
    for tool in ("Xvfb", "xdotool"):
        if not any(os.access(os.path.join(p, tool), os.X_OK) for p in os.environ.get("PATH", "").split(os.pathsep)):
            if tool == "Xvfb":
                print("random input: skipped: Xvfb is not installed")
                return SKIPPED
            print(f"random input: {tool} is missing (scripts/setup installs it)", file=sys.stderr)
            return 1

    run = Run(options, seed)

    # SIGTERM and SIGHUP end the run as a failure would, through its clean-up.
    def stop(number, frame):
        raise Failure(f"stopped by signal {number}")

    for sig in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(sig, stop)
    try:
        run.main(options.out)
    except Skip as skip:
        print(f"random input: skipped: {skip}")
        return SKIPPED
    except Failure as failure:
        print(f"random input: FAILED (seed {seed}; {replay} replays it): {failure}", file=sys.stderr)
        print(f"   the input sent is in {os.path.join(options.out, 'input.log')}", file=sys.stderr)
        return 1
    print(f"random input: passed: {run.sent} inputs, {run.starts} start(s) of the demo, no sanitizer report")
    return 0


if __name__ == "__main__":
    sys.exit(main())

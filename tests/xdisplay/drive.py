#!/usr/bin/env python3
"""Drives `tradepanels demo` on a real X server with real input events.

Starts Xvfb (on a display it picks itself), runs the demo there with the xcb
platform and its --introspect reports, and types and clicks with xdotool as a
person would: switch the trade type, open a panel from the search box, copy
it, go through and close tabs with the shortcuts, quit; then starts the demo
again on the same settings and expects the same tabs. It does this at 96 and
at 192 dpi and checks at both that no caption is cut and that the controls
keep their proportions; then that the built-in layout fits a 1024x768 screen
at 96 dpi and a 1920x1080 one at 192 dpi, also at the window's minimum size,
with nothing cut; last, what a screen reader reads of the window through
AT-SPI (screenreader.py). See docs/demo-introspection.md.

Every wait is on a condition (a window mapped, a report with a newer
sequence number, a process gone), bounded by a time-out. The X server and
the demo are killed on every way out.

Exit status: 0 passed, 1 failed, 77 skipped (no X server could be started).
"""

import argparse
import json
import os
import select
import shutil
import signal
import subprocess
import sys
import time

SKIPPED = 77
TIMEOUT = 20.0  # seconds for any one condition
REQUEST_KEY = "ctrl+shift+F12"  # Introspection::requestShortcut()
SCREENS = {96: (1600, 1000), 192: (3200, 2000)}  # both 1600x1000 logical
# Small screens: at 96 dpi a small laptop or an old monitor; at 192 dpi a
# 1920x1080 laptop screen, 960x540 in device-independent pixels.
SMALL_SCREENS = ((96, (1024, 768)), (192, (1920, 1080)))
# Keys the menus show.
MENU_KEYS = ("Ctrl+W", "Ctrl+F4", "Ctrl+Tab", "Ctrl+PgDown", "Ctrl+Shift+Tab", "Ctrl+PgUp", "Ctrl+F", "Ctrl+D",
             "Ctrl+Q")
# The panel kind opened and copied, and the trade type switched to: the
# kind is copiable and open to that trade type (checked with `query`).
KIND = "cmd"
TRADE_TYPE = 2


def pyatspi_python():
    """A python that has pyatspi (python3-pyatspi): the one running, or the system's."""
    for python in (sys.executable, "/usr/bin/python3"):
        if python and subprocess.run([python, "-c", "import pyatspi"], capture_output=True).returncode == 0:
            return python
    raise Failure("no python with pyatspi (scripts/setup installs python3-pyatspi)")


class Failure(Exception):
    pass


class Skip(Exception):
    pass


def wait_for(condition, what, timeout=TIMEOUT, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


class Processes:
    """Everything started here, killed by process group on the way out."""

    def __init__(self):
        self.started = []

    def start(self, args, log, **kwargs):
        process = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                   start_new_session=True, **kwargs)
        self.started.append(process)
        return process

    def kill(self, process):
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()

    def kill_all(self):
        for process in reversed(self.started):
            self.kill(process)
        self.started.clear()


class XServer:
    def __init__(self, processes, dpi, folder, size=None):
        self.processes = processes
        width, height = size or SCREENS[dpi]
        if not shutil.which("Xvfb"):
            raise Skip("Xvfb is not installed")
        log = open(os.path.join(folder, "xvfb.log"), "wb")
        read_end, write_end = os.pipe()
        # -displayfd: Xvfb takes the first free display and writes its
        # number once it accepts clients.
        self.process = processes.start(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-dpi", str(dpi),
             "-nolisten", "tcp", "-noreset"],
            log, pass_fds=(write_end,))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + TIMEOUT
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            ready, _, _ = select.select([read_end], [], [], max(left, 0))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                os.close(read_end)
                processes.kill(self.process)
                with open(log.name, errors="replace") as text:
                    tail = text.read()[-400:].strip()
                raise Skip(f"Xvfb did not start ({tail or 'no output'})")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        # A desktop at this density also says so in the Xft.dpi resource (as
        # xrdb sets it): Qt 6 scales by that, Qt 5 by the screen's size in
        # millimetres that -dpi gives.
        subprocess.run(["xprop", "-display", self.display, "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                        "RESOURCE_MANAGER", f"Xft.dpi:\t{dpi}\n"], check=True, timeout=TIMEOUT)


class Demo:
    def __init__(self, processes, program, display, folder, name, args, extra_env=None):
        self.processes = processes
        self.display = display
        self.report_path = os.path.join(folder, name + ".json")
        self.log_path = os.path.join(folder, name + ".log")
        if os.path.exists(self.report_path):
            os.remove(self.report_path)
        env = dict(os.environ)
        for variable in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                         "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING", "QT_STYLE_OVERRIDE"):
            env.pop(variable, None)
        runtime = os.path.join(folder, "runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env.update({"DISPLAY": display, "QT_QPA_PLATFORM": "xcb", "XDG_RUNTIME_DIR": runtime,
                    "XDG_CONFIG_HOME": os.path.join(folder, "config")})
        env.update(extra_env or {})
        self.env = env
        self.process = processes.start([program, "demo", "--introspect", self.report_path] + args,
                                       open(self.log_path, "wb"), env=env)
        self.last = wait_for(lambda: self.read(lambda r: r["reason"] == "start"), "the demo's first report")
        self.window = self.xdotool("search", "--sync", "--onlyvisible", "--pid", str(self.process.pid),
                                   "--name", "^tradepanels demo").split()[0]

    def xdotool(self, *args):
        try:
            done = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                                  timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"xdotool {' '.join(args)}: no answer in {TIMEOUT:.0f} s")
        if done.returncode != 0:
            raise Failure(f"xdotool {' '.join(args)}: {done.stderr.strip()}")
        return done.stdout

    def read(self, accept=lambda report: True):
        if self.process.poll() is not None and not os.path.exists(self.report_path):
            raise Failure(f"the demo exited with status {self.process.returncode} before writing a report")
        try:
            with open(self.report_path, encoding="utf-8") as f:
                report = json.load(f)
        except (OSError, ValueError):
            return None  # not written yet; reports are renamed into place whole
        return report if accept(report) else None

    def request(self):
        """A fresh report, written after every input event sent before."""
        sequence = self.last["sequence"]
        self.key(REQUEST_KEY)

        def newer():
            if self.process.poll() is not None:
                raise Failure(f"the demo exited with status {self.process.returncode}; see {self.log_path}")
            return self.read(lambda r: r["sequence"] > sequence)

        self.last = wait_for(newer, "a requested report")
        return self.last

    def until(self, condition, what, timeout=TIMEOUT, required=True):
        """Requests reports until one meets the condition; past the time-out
        fails, or returns None when the condition is not required."""
        deadline = time.monotonic() + timeout
        while True:
            report = self.request()
            if condition(report):
                return report
            if time.monotonic() > deadline:
                if not required:
                    return None
                raise Failure(f"the demo never showed {what}")

    def key(self, *keys):
        self.xdotool("key", "--delay", "40", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "40", text)

    def click(self, rect, button=1):
        # Reports are in device-independent pixels, X in device pixels.
        ratio = self.last["devicePixelRatio"]
        x = int((rect[0] + rect[2] / 2) * ratio)
        y = int((rect[1] + rect[3] / 2) * ratio)
        self.xdotool("mousemove", "--sync", str(x), str(y), "click", str(button))

    def mousemove(self, rect):
        ratio = self.last["devicePixelRatio"]
        self.xdotool("mousemove", "--sync", str(int((rect[0] + rect[2] / 2) * ratio)),
                     str(int((rect[1] + rect[3] / 2) * ratio)))

    def other_window(self):
        """The one visible window of the demo besides its main window."""
        windows = self.xdotool("search", "--onlyvisible", "--pid", str(self.process.pid), "--name", ".").split()
        others = [w for w in windows if w != self.window]
        if len(others) != 1:
            raise Failure(f"expected one other window of the demo, found {len(others)}")
        return others[0]

    def focus(self, window=None):
        """Gives a window the keyboard focus (there is no window manager to
        do it) and waits until the demo has it active."""
        self.xdotool("windowfocus", "--sync", window or self.window)
        if window:
            self.until(lambda r: r.get("activeWindow") not in (None, r["window"]["objectName"]),
                       "the other window active")
        else:
            self.until(lambda r: r["window"]["active"], "its window active")

    def quit(self, keys):
        self.key(keys)
        try:
            status = self.process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"the demo did not exit within {TIMEOUT:.0f} s of {keys}")
        if status != 0:
            raise Failure(f"the demo exited with status {status} on {keys}")
        self.last = self.read()
        return self.last

    def screenshot(self, path):
        subprocess.run(["import", "-window", self.window, path], env=self.env, check=True, timeout=TIMEOUT,
                       capture_output=True)


# Reading reports.

def tabs(report):
    return [[tab["text"] for tab in area["tabs"]] for area in report["dockAreas"]]


def tab_count(report):
    return sum(len(area) for area in tabs(report))


def widget(report, *names):
    """The first widget of the main window with one of the names."""
    for name in names:
        for entry in report["widgets"]:
            if entry["objectName"] == name and entry["window"] == report["window"]["objectName"]:
                return entry
    return None


def chooser(report):
    # The chooser's name in the reference host; older builds named it
    # tradeTypeBox.
    entry = widget(report, "tradeTypeChooser", "tradeTypeBox")
    if not entry:
        raise Failure("no trade-type chooser in the report")
    return entry


def current_trade_type(report):
    entry = chooser(report)
    return entry["items"][entry["currentIndex"]]["data"]


def binding(report, key):
    for entry in report.get("keyBindings", []):
        if key in entry["keys"] and entry["enabled"]:
            return entry
    return None


def catalogue(report):
    return next((w for w in report["windows"] if w["class"].endswith("CatalogueWindow") and w["visible"]), None)


def focused_area(report):
    """The index of the dock area that has the focus and a tab, or None."""
    for index, area in enumerate(report["dockAreas"]):
        if area.get("hasFocus") and area["tabs"]:
            return index
    return None


def focus_name(report):
    return (report.get("focus") or {}).get("objectName")


def current_area(report, before):
    """The dock area whose current tab changed since before, and how."""
    changed = [(a, b) for a, b in zip(before["dockAreas"], report["dockAreas"]) if a["current"] != b["current"]]
    return changed


class Run:
    def __init__(self, options):
        self.options = options
        self.passed = []
        self.start_reports = {}  # dpi: the first report of the first run

    def check(self, condition, what):
        if not condition:
            raise Failure(what)
        self.passed.append(what)
        print(f"   ok   {what}", flush=True)

    def caption(self, kind, trade_type):
        done = subprocess.run([self.options.program, "query"], input=f"{kind}\t{trade_type}\n",
                              capture_output=True, text=True, timeout=TIMEOUT)
        fields = done.stdout.rstrip("\n").split("\t")
        if done.returncode != 0 or len(fields) != 4 or fields[1:] != ["1", "1", "1"]:
            raise Failure(f"{kind} is not an openable, copiable kind under {trade_type:#x}: {done.stdout!r}")
        return fields[0]

    def check_fit(self, report, label):
        cut = [f"{e['class']} {e['objectName'] or ''} {e.get('text', '')!r}".strip() for e in report["cut"]]
        for entry in report["cut"]:
            for part in entry.get("tabs", []) + entry.get("sections", []):
                if part["elided"]:
                    cut.append(f"  {part['text']!r} needs {part['textWidth']} px, has {part['available']}")
        self.check(not cut, f"{label}: nothing cut" + ("" if not cut else ": " + "; ".join(cut)))

    def check_screen(self, report, dpi, label):
        ratio = report["devicePixelRatio"]
        self.check(abs(ratio - dpi / 96) < 0.01, f"{label}: device pixel ratio {ratio} at {dpi} dpi")
        self.check(report["logicalDpi"] == 96, f"{label}: fonts laid out at 96 logical dpi")
        self.check(report["window"]["insideScreen"], f"{label}: window inside the screen")

    def scenario(self, dpi):
        return self.on_screen(f"{dpi}dpi", dpi, None, f"{dpi} dpi",
                              lambda processes, display, folder: self.drive(processes, display, dpi, folder))

    def on_screen(self, name, dpi, size, title, drive):
        """Runs drive(processes, display, folder) on an X server of its own, in out/NAME;
        on a failure the evidence stays there."""
        folder = os.path.join(self.options.out, name)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        processes = Processes()
        server = None
        try:
            server = XServer(processes, dpi, folder, size=size)
            print(f"-- {title} on display {server.display}", flush=True)
            if self.options.window_manager:
                self.start_window_manager(processes, server.display, folder)
            return drive(processes, server.display, folder)
        except Failure:
            self.keep_evidence(server, folder)
            raise
        finally:
            processes.kill_all()

    def start_window_manager(self, processes, display, folder):
        """Optional: the CI machine has none; by hand, try the demo under one."""
        env = dict(os.environ, DISPLAY=display)
        processes.start(self.options.window_manager.split(), open(os.path.join(folder, "wm.log"), "wb"), env=env)

        def managed():
            # A window manager names itself on the root window.
            done = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True,
                                  text=True, timeout=TIMEOUT)
            return "window id" in done.stdout

        wait_for(managed, f"{self.options.window_manager} to manage the screen")
        print(f"   under {self.options.window_manager}", flush=True)

    def keep_evidence(self, server, folder):
        if server:
            env = dict(os.environ, DISPLAY=server.display)
            try:
                subprocess.run(["import", "-window", "root", os.path.join(folder, "failure.png")], env=env,
                               timeout=TIMEOUT, capture_output=True)
            except (OSError, subprocess.SubprocessError):
                pass  # the failure itself matters more than its picture
        print(f"   reports, logs and a screenshot of the failure are in {folder}", file=sys.stderr)
        for name in sorted(os.listdir(folder)):
            if name.endswith(".log"):
                with open(os.path.join(folder, name), errors="replace") as log:
                    tail = log.read()[-1500:]
                if tail.strip():
                    print(f"   --- {name}\n{tail}", file=sys.stderr)

    def drive(self, processes, display, dpi, folder):
        program = self.options.program
        # The checks below read the window's English texts; the screen
        # reader's run has the default language, Chinese.
        settings_args = ["--settings", os.path.join(folder, "demo.ini"), "--language", "en"]
        label = f"{dpi} dpi"
        caption = self.caption(KIND, TRADE_TYPE)

        demo = Demo(processes, program, display, folder, "first", settings_args)
        self.start_reports[dpi] = demo.last
        self.check_fit(demo.last, f"{label}, start")
        self.check_screen(demo.last, dpi, f"{label}, start")
        missing = [key for key in MENU_KEYS if not (binding(demo.last, key) or {}).get("inMenu")]
        self.check(not missing, f"{label}: {', '.join(MENU_KEYS)} in the menus" +
                   (f"; missing: {', '.join(missing)}" if missing else ""))
        demo.focus()
        if dpi == 192:
            # The built-in layout, as docs/screenshot.png shows it at 96 dpi.
            self.shot = os.path.join(folder, "screenshot-192dpi.png")
            demo.screenshot(self.shot)

        # The trade type: Alt and the mnemonic of the chooser's label, then
        # the arrow keys.
        report = demo.last
        entry = chooser(report)
        mnemonic = next((w for w in report["widgets"] if w.get("buddy") == entry["objectName"] and
                         w["window"] == report["window"]["objectName"] and "&" in w["text"]), None)
        self.check(mnemonic, f"{label}: the trade-type chooser's label has a mnemonic")
        letter = mnemonic["text"][mnemonic["text"].index("&") + 1].lower()
        demo.key(f"alt+{letter}")
        demo.until(lambda r: focus_name(r) == entry["objectName"], "the focus on the trade-type chooser")
        steps = [item["data"] for item in entry["items"]].index(TRADE_TYPE) - entry["currentIndex"]
        demo.key(*(["Down" if steps > 0 else "Up"] * abs(steps)))
        report = demo.until(lambda r: current_trade_type(r) == TRADE_TYPE, f"trade type {TRADE_TYPE:#x}")
        self.check(f"({TRADE_TYPE:#x})" in report["window"]["title"],
                   f"{label}: Alt+{letter.upper()} and the arrow keys switched to trade type {TRADE_TYPE:#x}")

        # Tab order as the window reads: the chooser, then the search box.
        demo.key("Tab")
        demo.until(lambda r: focus_name(r) == "panelSearch", "Tab to reach the panel search box")
        demo.key("shift+Tab")
        demo.until(lambda r: focus_name(r) == entry["objectName"], "Shift+Tab to go back to the chooser")
        self.check(True, f"{label}: Tab and Shift+Tab between the trade-type chooser and the search box")

        # A panel from the search box: Ctrl+F, typing, into the list, Enter.
        before = tab_count(report)
        demo.key("ctrl+f")
        demo.until(lambda r: focus_name(r) == "panelSearch", "Ctrl+F to focus the panel search box")
        demo.type(KIND)
        demo.key("Down")
        demo.until(lambda r: focus_name(r) == "panelList", "Down to move into the panel list")
        demo.key("Return")
        report = demo.until(lambda r: tab_count(r) == before + 1, f"a tab for {KIND}")
        self.check(any(caption in area for area in tabs(report)),
                   f"{label}: {caption} opened with Ctrl+F, typing, Down and Enter")

        # A copy of it; its tab tells it from its source's.
        area = next(a for a, texts in enumerate(tabs(report)) if caption in texts)
        demo.key("ctrl+d")
        report = demo.until(lambda r: tab_count(r) == before + 2, "Ctrl+D to open a copy")
        copies = [text for text in tabs(report)[area] if text.startswith(caption)]
        self.check(len(set(copies)) == 2, f"{label}: Ctrl+D copied it beside its source ({', '.join(copies)})")

        # Next and previous tab, in the area of the copy, which has the
        # focus: one step round its tabs each time.
        self.check(focused_area(report) == area, f"{label}: the focus in the copy's area")
        for keys, name, step in (("ctrl+Tab", "Ctrl+Tab", 1), ("ctrl+shift+Tab", "Ctrl+Shift+Tab", -1),
                                 ("ctrl+Next", "Ctrl+PgDown", 1), ("ctrl+Prior", "Ctrl+PgUp", -1)):
            count = len(report["dockAreas"][area]["tabs"])
            want = (report["dockAreas"][area]["current"] + step) % count
            demo.key(keys)
            report = demo.until(lambda r: focused_area(r) == area and r["dockAreas"][area]["current"] == want,
                                f"{name} to make tab {want} of area {area} current")
            self.check(True, f"{label}: {name} moved to the {'next' if step > 0 else 'previous'} tab")

        # The tab menu from the keyboard, for the focused tab whatever the
        # mouse points at: Shift+F10 and its first entry (Copy panel), then
        # the Menu key with the mouse over a tab of another area, and its
        # last entry (Close).
        count = tab_count(report)
        area_tabs = len(tabs(report)[area])
        demo.key("shift+F10", "Down", "Return")
        report = demo.until(lambda r: tab_count(r) == count + 1, "Shift+F10, Down, Enter to copy the focused tab")
        self.check(len(tabs(report)[area]) == area_tabs + 1,
                   f"{label}: Shift+F10 opened the tab menu; Copy panel copied the focused tab")
        other = next(a for a, entry in enumerate(report["dockAreas"]) if a != area and entry["tabs"])
        other_tabs = tabs(report)[other]
        demo.mousemove(report["dockAreas"][other]["tabs"][0]["global"])
        demo.key("Menu", "Up", "Return")
        report = demo.until(lambda r: tab_count(r) == count, "the Menu key, Up, Enter to close the focused tab")
        self.check(tabs(report)[other] == other_tabs and len(tabs(report)[area]) == area_tabs,
                   f"{label}: the Menu key opened the focused tab's menu, not the one under the mouse; Close closed it")

        # Close tabs with Ctrl+W and Ctrl+F4 in turn until four are left.
        closed = 0
        while tab_count(report) > 4:
            count = tab_count(report)
            keys, name = (("ctrl+w", "Ctrl+W"), ("ctrl+F4", "Ctrl+F4"))[closed % 2]
            demo.key(keys)
            report = demo.until(lambda r: tab_count(r) == count - 1, f"{name} to close a tab")
            closed += 1
        self.check(tab_count(report) == 4, f"{label}: Ctrl+W and Ctrl+F4 closed {closed} tabs, four left")
        self.check_fit(report, f"{label}, after the changes")
        layout = tabs(report)

        # The catalogue window, from the toolbar: every caption fits there
        # too, it opens inside the screen, and Escape closes it.
        button = next((w for w in report["widgets"] if w["class"] == "QToolButton" and
                       "catalogue" in w["text"].lower()), None)
        self.check(button, f"{label}: a catalogue button in the toolbar")
        demo.click(button["global"])
        report = demo.until(lambda r: catalogue(r), "the catalogue window")
        self.check_fit(report, f"{label}, catalogue window")
        self.check(catalogue(report)["insideScreen"], f"{label}: catalogue window inside the screen")
        demo.focus(demo.other_window())
        demo.key("Escape")
        # Without a window manager nothing takes the focus back from a
        # window that closed.
        demo.focus()
        demo.until(lambda r: not catalogue(r), "Escape to close the catalogue window")
        self.check(True, f"{label}: Escape closed the catalogue window")

        final = demo.quit("ctrl+q")
        self.check(final and tabs(final) == layout, f"{label}: quit with Ctrl+Q, the last report has the same tabs")
        self.check(os.path.exists(settings_args[1]), f"{label}: settings written on quit")

        demo = Demo(processes, program, display, folder, "restart", settings_args)
        report = demo.last
        self.check(tabs(report) == layout, f"{label}: restart shows the same tabs in the same places")
        self.check(current_trade_type(report) == TRADE_TYPE, f"{label}: restart in trade type {TRADE_TYPE:#x}")
        self.check_fit(report, f"{label}, restart")
        demo.focus()
        demo.quit("ctrl+q")

        demo = Demo(processes, program, display, folder, "clean", settings_args + ["--no-restore"])
        self.check(tabs(demo.last) == tabs(self.start_reports[dpi]) and current_trade_type(demo.last) == 1,
                   f"{label}: --no-restore starts from the built-in layout")
        demo.focus()
        demo.quit("ctrl+q")

    def small_screens(self):
        """On a small screen the built-in layout fits, as the window at its
        minimum size: what has no room gives way (elides, narrows, scrolls),
        and no text is cut."""
        for dpi, size in SMALL_SCREENS:
            label = "{}x{} at {} dpi".format(*size, dpi)

            def drive(processes, display, folder):
                demo = Demo(processes, self.options.program, display, folder, "small",
                            ["--settings", os.path.join(folder, "demo.ini"), "--no-restore"])
                window = demo.last["window"]
                frame = "x".join(str(side) for side in window["frameGeometry"][2:])
                minimum = "x".join(str(side) for side in window.get("minimumSize", [])) or "?"
                self.check(window["insideScreen"], f"{label}: window inside the screen ({frame}, at least {minimum})")
                self.check_fit(demo.last, f"{label}, the window as it opens")
                # Shrunk to its minimum size: still nothing cut.
                demo.focus()
                ratio = demo.last["devicePixelRatio"]
                width, height = window["minimumSize"]
                demo.xdotool("windowsize", demo.window, str(int(width * ratio)), str(int(height * ratio)))
                report = demo.until(lambda r: r["window"]["geometry"][2:] == [width, height],
                                    f"the window at its minimum size {minimum}")
                self.check_fit(report, f"{label}, the window at its minimum size {minimum}")
                demo.quit("ctrl+q")

            self.on_screen(f"small-screen-{dpi}dpi", dpi, size, label, drive)

    def screen_reader(self):
        """What a screen reader reads of the window, through AT-SPI (screenreader.py)."""
        label = "screen reader"
        python = pyatspi_python()

        def drive(processes, display, folder):
            env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=os.path.join(folder, "runtime"))
            os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
            # A D-Bus session of its own, and the accessibility bus on it; the
            # bus launcher names its address on the root window, where Qt
            # reads it at start.
            read_end, write_end = os.pipe()
            processes.start(["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                            open(os.path.join(folder, "dbus.log"), "wb"), env=env, pass_fds=(write_end,))
            os.close(write_end)
            with os.fdopen(read_end) as address:
                env["DBUS_SESSION_BUS_ADDRESS"] = address.readline().strip()
            processes.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                            open(os.path.join(folder, "at-spi.log"), "wb"), env=env)

            def bus_named():
                done = subprocess.run(["xprop", "-root", "AT_SPI_BUS"], env=env, capture_output=True, text=True,
                                      timeout=TIMEOUT)
                return "unix:" in done.stdout

            wait_for(bus_named, "the accessibility bus")
            demo = Demo(processes, self.options.program, display, folder, "screenreader",
                        ["--settings", os.path.join(folder, "demo.ini"), "--no-restore"],
                        extra_env={"DBUS_SESSION_BUS_ADDRESS": env["DBUS_SESSION_BUS_ADDRESS"],
                                   "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
            self.check_fit(demo.last, f"{label}, in Chinese, the default language")
            demo.focus()
            # Messages, Simulate message: one more unread message.
            done = subprocess.run([python, os.path.join(os.path.dirname(__file__), "screenreader.py"), "--pid",
                                   str(demo.process.pid), "--trigger", "alt+m s"], env=env, capture_output=True,
                                  text=True, timeout=4 * TIMEOUT)
            if done.returncode != 0:
                raise Failure(f"{label}: {done.stdout.strip()} {done.stderr.strip()[-800:]}")
            result = json.loads(done.stdout)
            controls = sum(result["controls"].values())
            self.check(controls >= 30 and not result["problems"],
                       f"{label}: {controls} controls ({', '.join(f'{n} {r}' for r, n in sorted(result['controls'].items()))}), "
                       "each with a name and a role" +
                       "".join(f"\n        {problem}" for problem in result["problems"]))
            combos = result["controls"].get("combo box", 0)
            self.check(combos >= 3, f"{label}: the account group selector and the choosers read as combo boxes")
            button = result.get("messageButton")
            self.check(button and button["before"] != button["after"] and button["events"] and
                       any(ch.isdigit() for ch in button["after"]),
                       f"{label}: the message button names its unread count and announces a change "
                       f"({button and button['before']!r} -> {button and button['after']!r})")
            demo.quit("ctrl+q")

        self.on_screen("screen-reader", 96, None, "a screen reader (AT-SPI) at 96 dpi", drive)

    def proportions(self):
        """Controls measured in device pixels at 192 dpi are twice their size at 96."""
        reports = self.start_reports

        def measures(report):
            ratio = report["devicePixelRatio"]
            found = {}
            for name in ("panelSearch", "panelList", "openPanelButton", "messagesButton", "tradeTypeChooser",
                         "tradeTypeBox"):
                entry = widget(report, name)
                if entry:
                    found[name] = entry["size"]
            # The closes may have emptied the first area.
            first_tab = next(area["tabs"][0] for area in report["dockAreas"] if area["tabs"])
            found["first tab"] = first_tab["rect"][2:]
            found["tab close button"] = first_tab["closeButton"]["size"]
            return {name: [side * ratio for side in size] for name, size in found.items()}

        low, high = measures(reports[96]), measures(reports[192])
        for name in sorted(set(low) & set(high)):
            scale = [h / l for h, l in zip(high[name], low[name]) if l]
            self.check(all(1.8 <= s <= 2.2 for s in scale),
                       f"{name}: {low[name]} px at 96 dpi, {high[name]} px at 192 dpi")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the tradepanels program")
    parser.add_argument("--out", required=True, help="folder for reports, logs and settings")
    parser.add_argument("--dpi", type=int, action="append", choices=sorted(SCREENS),
                        help="run at this dpi only (repeatable)")
    parser.add_argument("--window-manager", metavar="COMMAND",
                        help="start this window manager on each X server first (e.g. openbox)")
    options = parser.parse_args()
    for tool in ("xdotool", "import"):
        if not shutil.which(tool):
            print(f"x display: {tool} is missing (scripts/setup installs it)", file=sys.stderr)
            return 1

    run = Run(options)
    # SIGTERM and SIGHUP end the run as a failure would, through the
    # clean-up of the scenario.
    def stop(number, frame):
        raise Failure(f"stopped by signal {number}")

    for sig in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(sig, stop)
    run.shot = None
    dpis = options.dpi or sorted(SCREENS)
    try:
        for dpi in dpis:
            run.scenario(dpi)
        if len(dpis) == 2:
            run.proportions()
        if 96 in dpis:
            run.small_screens()
            run.screen_reader()
    except Skip as skip:
        print(f"x display: skipped: {skip}")
        return SKIPPED
    except Failure as failure:
        print(f"x display: FAILED: {failure}", file=sys.stderr)
        return 1
    if run.shot:
        print(f"   screenshot at 192 dpi: {run.shot}")
    print(f"x display: {len(run.passed)} checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())

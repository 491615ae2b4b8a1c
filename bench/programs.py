#!/usr/bin/env python3
"""Times what a user of the tradepanels program does, for scripts/bench.

  programs.py BUILD_DIR OUT_JSON

Runs each case several times in its own process and keeps the median wall
time and the median peak resident memory (os.wait4 gives each child's own
ru_maxrss); the demo window's own part comes from the fastest runs
(window_rows). Inputs are generated into BUILD_DIR/programs/: query lines from
a fixed seed, profiles by `tradepanels_bench --write-profile`. Plain
python3, no packages.
"""
import json
import os
import random
import statistics
import subprocess
import sys
import time

REPEAT = 3
# The window's own part is a difference of two runs, and its growth a ratio
# of two differences, the first of them a few milliseconds: more runs, so
# that a disturbed one moves it less (most where a run is short).
DEMO_ACCOUNTS = (1000, 10000, 100000)
DEMO_REPEAT = {"sample profile": 9, "1000 accounts": 25, "10000 accounts": 25, "100000 accounts": 9}


def query_lines(path, count):
    """`count` query lines: catalogue identifiers, fall-back forms and junk."""
    if os.path.exists(path):
        return
    ids = ["act", "dal", "msg", "opt", "fopt", "odr", "pst", "qte", "itm", "cmd", "mts", "pfm",
           "otcapr", "nbkt", "fdf", "chq", "act|16777216", "odr|16777216", "ficcincash|1048576",
           "zzz", "a|b|c"]
    types = ["1", "2", "4", "8", "64", "1048576", "16777216", "33554432", "0xc5dff", "0x1", "0x8000"]
    rng = random.Random(20240601)
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        for _ in range(count):
            f.write("%s\t%s\n" % (rng.choice(ids), rng.choice(types)))
    os.replace(path + ".tmp", path)


def run(argv, stdin_path=None, env=None, timeout=300, expect=0):
    """(wall seconds, peak RSS bytes, exit status) of one run."""
    stdin = open(stdin_path, "rb") if stdin_path else subprocess.DEVNULL
    try:
        start = time.monotonic()
        proc = subprocess.Popen(argv, stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
        deadline = start + timeout
        while True:
            pid, status, usage = os.wait4(proc.pid, os.WNOHANG)
            if pid:
                break
            if time.monotonic() > deadline:
                proc.kill()
                pid, status, usage = os.wait4(proc.pid, 0)
                break
            time.sleep(0.002)
        wall = time.monotonic() - start
        proc.returncode = os.waitstatus_to_exitcode(status)
        err = proc.stderr.read().decode("utf-8", "replace")
        proc.stderr.close()
    finally:
        if stdin_path:
            stdin.close()
    if proc.returncode != expect:
        print("programs.py: %s exited with %d: %s" % (" ".join(argv), proc.returncode, err.strip()), file=sys.stderr)
    return wall, usage.ru_maxrss * 1024, proc.returncode


def measure(argv, stdin_path=None, env=None):
    times, peaks, ok = [], [], True
    for _ in range(REPEAT):
        wall, peak, status = run(argv, stdin_path, env)
        ok = ok and status == 0
        times.append(wall)
        peaks.append(peak)
    return statistics.median(times), statistics.median(peaks), ok


def widget_extent(argv, env, report):
    """(widest, tallest, longest text in chars, widest text in px) over the
    demo window's widgets, from its --introspect report."""
    if os.path.exists(report):
        os.remove(report)
    run(argv + ["--introspect", report], None, env)
    with open(report, encoding="utf-8") as f:
        data = json.load(f)
    widths, heights, texts, text_widths = [0], [0], [0], [0]
    for w in data.get("widgets", []):
        if w.get("objectName") and w.get("objectName") == w.get("window"):
            continue  # the window itself: the screenshot fixes its size
        size = w.get("size") or [0, 0]
        widths.append(size[0])
        heights.append(size[1])
        texts.append(len(w.get("text") or ""))
        text_widths.append(w.get("textWidth") or 0)
    return max(widths), max(heights), max(texts), max(text_widths)


def window_rows(opened, bare):
    """The demo window's own part at each size: the fastest run of the
    window less the fastest run of the same command stopped before it
    (program.demo(no window)); then what each tenfold of accounts adds to
    that part, against what it adds to the run without the window. Other
    processes only ever add time, so the fastest run is the least disturbed
    one; a difference of medians moved by 10 ms from one run to the next."""
    rows = []
    sizes = ["%d accounts" % n for n in DEMO_ACCOUNTS]
    window = {size: opened[size] - bare[size] for size in sizes}
    added, bare_added = {}, {}
    for previous, size in zip(sizes, sizes[1:]):
        added[size] = window[size] - window[previous]
        bare_added[size] = bare[size] - bare[previous]
    for i, size in enumerate(sizes):
        rows.append({"op": "program.demo(window)", "size": size,
                     "cells": [fmt_ms(window[size]), "demo(no window)", fmt_ms(bare[size]),
                               "-", "-", "-", "-", "-"]})
        if size not in added:
            continue
        before = sizes[i - 1]
        growth = floor_growth = None
        goal, met = "-", "-"
        if before in added and added[before] > 0 and bare_added[before] > 0:
            growth = added[size] / added[before]
            floor_growth = bare_added[size] / bare_added[before]
            goal = "growth <=1.2x floor's"
            met = "yes" if growth <= 1.2 * floor_growth else "NO"
        rows.append({"op": "program.demo(window added)", "size": "%s to %s" % (before.split()[0], size),
                     "cells": [fmt_ms(added[size]), "demo(no window) added", fmt_ms(bare_added[size]),
                               "%.2f" % (added[size] / bare_added[size]) if bare_added[size] > 0 else "-",
                               "%.1fx" % growth if growth else "-",
                               "%.1fx" % floor_growth if floor_growth else "-", goal, met],
                     "miss": 1 if met == "NO" else 0})
    return rows


def fmt_ms(seconds):
    return "%.1f ms" % (seconds * 1e3)


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    build, out = sys.argv[1], sys.argv[2]
    program = os.path.join(build, "bin", "tradepanels")
    bench = os.path.join(build, "bin", "tradepanels_bench")
    work = os.path.join(build, "programs")
    os.makedirs(work, exist_ok=True)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    rows = []

    for lines in (100000, 1000000):
        path = os.path.join(work, "query-%d.txt" % lines)
        query_lines(path, lines)
        wall, peak, ok = measure([program, "query"], path, env)
        rows.append({"op": "program.query", "size": "%d lines" % lines, "time": wall, "peak": peak,
                     "rate": lines / wall if wall else None, "ok": ok})

    # 1,000, 10,000 and 100,000 accounts in files of the same name length,
    # so that only the number of accounts differs between the windows.
    cases = [("sample profile", [])]
    for accounts in DEMO_ACCOUNTS:
        profile = os.path.join(work, "profile-%06d.json" % accounts)
        # Written every run: a file left by an earlier build of the bench
        # may not be the profile this one writes.
        subprocess.run([bench, "--write-profile", str(accounts), profile], check=True)
        cases.append(("%d accounts" % accounts, ["--profile", profile]))
    shot = os.path.join(work, "demo.png")
    # The same command stopped before the window: the X11 platform without a
    # display ends it, with status 2, right after the profile is installed.
    no_display = dict(env, QT_QPA_PLATFORM="xcb")
    no_display.pop("DISPLAY", None)
    opened, bare = {}, {}
    for size, extra in cases:
        argv = [program, "demo"] + extra + ["--screenshot", shot]
        times, peaks, bare_times, bare_peaks, ok = [], [], [], [], True
        # In turns, so that a change of load on the machine meets both.
        for _ in range(DEMO_REPEAT[size]):
            wall, peak, status = run(argv, None, env)
            times.append(wall)
            peaks.append(peak)
            ok = ok and status == 0
            if extra:
                wall, peak, status = run(argv, None, no_display, expect=2)
                bare_times.append(wall)
                bare_peaks.append(peak)
                ok = ok and status == 2
        rows.append({"op": "program.demo(open)", "size": size, "time": statistics.median(times),
                     "peak": statistics.median(peaks), "ok": ok})
        if extra:
            opened[size], bare[size] = min(times), min(bare_times)
            rows.append({"op": "program.demo(no window)", "size": size, "time": statistics.median(bare_times),
                         "peak": statistics.median(bare_peaks), "ok": ok})
        extent = widget_extent(argv, env, os.path.join(work, "introspect.json"))
        rows.append({"op": "program.demo(widgets)", "size": size, "extent": extent})
    rows.extend(window_rows(opened, bare))

    with open(out, "w", encoding="utf-8") as f:
        json.dump({"load_avg": list(os.getloadavg()), "rows": rows}, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())

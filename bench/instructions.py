#!/usr/bin/env python3
"""Counts instructions of the product box's refresh against its floors, and
of the demo window against the run without it.

  instructions.py BUILD_DIR [SIZE...]
  instructions.py BUILD_DIR --demo
  instructions.py BUILD_DIR --selector

On a machine whose speed moves from minute to minute (a shared virtual
machine), a ratio of times moves with it; callgrind's count of instructions
does not: the same binary on the same input gives the same count, whatever
else runs.

Refresh rows: each operation and floor is run under callgrind with nothing
collected but its timed call, each call dumped on its own (the bench's
countedCallBegin/End, callgrind's client requests); the median of those
calls is its count, so the first refresh, which builds the list the others
compare with, does not weigh in. Sizes default to 1,000, 10,000 and 100,000
products (about two minutes).

--demo: the whole `tradepanels demo --screenshot` process at 1,000, 10,000
and 100,000 accounts, and the same command stopped before the window (as
bench/programs.py runs them); the window's count is the difference, and
what each tenfold of accounts adds to it is set against what it adds to the
run without the window (about three minutes, six processes at once).

--selector: the group selector's list opened (openList, openList(first),
openList(cold)) and its floors, one call each as for the refresh rows, with
the growth from each size to the next (about six minutes).

Needs valgrind; plain python3 otherwise.
"""
import concurrent.futures
import glob
import os
import re
import statistics
import subprocess
import sys
import tempfile

# operation, its floors (a floor of several parts is their sum, as in
# bench/report.py).
ROWS = [
    ("product.refreshData", ["floor.convertCompare", "floor.editCalls"]),
    ("product.refreshData(changed)", ["floor.convertCompareMend", "floor.editCalls"]),
]

# The group selector's list opened, with its floors; groups and accounts.
SELECTOR_ROWS = [
    ("selector.openList", "floor.comboBoxOpen"),
    ("selector.openList(first)", "floor.comboBoxRefillOpen"),
    ("selector.openList(cold)", "floor.comboBoxCold"),
]
SELECTOR_SIZES = [(100, 1000), (1000, 10000), (10000, 100000)]


def summary(path):
    """The instruction total of a callgrind output file, or None."""
    with open(path, encoding="utf-8", errors="replace") as f:
        match = re.search(r"^summary: (\d+)", f.read(), re.M)
    return int(match.group(1)) if match else None


def count(bench, row, size, repetitions=1):
    """Median instructions of one timed call of benchmark `row` at `size`
    products, or at `size` (groups, accounts)."""
    args = "groups:%d/accounts:%d" % size if isinstance(size, tuple) else "products:%d" % size
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "cg.out")
        subprocess.run(
            ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, "--collect-atstart=no",
             bench, "--benchmark_filter=^%s/%s$" % (re.escape(row), args),
             "--benchmark_min_time=0.01", "--benchmark_repetitions=%d" % repetitions],
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        calls = [n for n in (summary(path) for path in glob.glob(out + ".*")) if n]
        if not calls:
            raise SystemExit("instructions.py: no call counted in %s (valgrind/callgrind.h missing at build?)" % row)
        return statistics.median(calls)


DEMO_ACCOUNTS = (1000, 10000, 100000)


def process_count(argv, env, status):
    """Instructions of a whole process under callgrind."""
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "cg.out")
        ended = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out] + argv,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        if ended.returncode != status:
            raise SystemExit("instructions.py: %s ended with %d, not %d" % (" ".join(argv), ended.returncode,
                                                                           status))
        return summary(out)


def demo(build):
    program = os.path.join(build, "bin", "tradepanels")
    bench = os.path.join(build, "bin", "tradepanels_bench")
    shown = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    # As bench/programs.py: X11 without a display ends the command, with
    # status 2, right after the profile is installed.
    bare = dict(os.environ, QT_QPA_PLATFORM="xcb")
    bare.pop("DISPLAY", None)
    with tempfile.TemporaryDirectory() as work:
        jobs = {}
        with concurrent.futures.ThreadPoolExecutor(max_workers=2 * len(DEMO_ACCOUNTS)) as pool:
            for accounts in DEMO_ACCOUNTS:
                profile = os.path.join(work, "profile-%06d.json" % accounts)
                subprocess.run([bench, "--write-profile", str(accounts), profile], check=True)
                argv = [program, "demo", "--profile", profile, "--screenshot",
                        os.path.join(work, "demo-%d.png" % accounts)]
                jobs[accounts, True] = pool.submit(process_count, argv, shown, 0)
                jobs[accounts, False] = pool.submit(process_count, argv, bare, 2)
        counts = {key: job.result() for key, job in jobs.items()}
    print("%-18s %14s %14s %14s" % ("accounts", "window", "no window", "whole"))
    window = {}
    for accounts in DEMO_ACCOUNTS:
        window[accounts] = counts[accounts, True] - counts[accounts, False]
        print("%-18d %14d %14d %14d" % (accounts, window[accounts], counts[accounts, False],
                                       counts[accounts, True]))
    added, bare_added = [], []
    for before, after in zip(DEMO_ACCOUNTS, DEMO_ACCOUNTS[1:]):
        added.append(window[after] - window[before])
        bare_added.append(counts[after, False] - counts[before, False])
        print("%-18s %14d %14d  window added" % ("%d to %d" % (before, after), added[-1], bare_added[-1]))
    print("growth of what is added: window %.1fx, no window %.1fx" % (added[1] / added[0],
                                                                      bare_added[1] / bare_added[0]))
    return 0


def selector(bench):
    print("%-26s %-26s %12s %7s  %-26s %12s %7s  %5s" % ("operation", "size", "instructions", "growth", "floor",
                                                         "floor instr.", "growth", "ratio"))
    for name, floor_name in SELECTOR_ROWS:
        last = None
        for size in SELECTOR_SIZES:
            # Three runs at least: a row that makes its object anew each
            # call has one call a run, and the first in the process pays
            # for what Qt sets up once (fonts, the style).
            value, floor = count(bench, name, size, 3), count(bench, floor_name, size, 3)
            growth = "%.1fx" % (value / last[0]) if last else "-"
            floor_growth = "%.1fx" % (floor / last[1]) if last else "-"
            print("%-26s %-26s %12d %7s  %-26s %12d %7s  %5.3f" % (
                name, "%d groups, %d accounts" % size, value, growth, floor_name, floor, floor_growth,
                value / floor))
            last = (value, floor)
    return 0


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    bench = os.path.join(sys.argv[1], "bin", "tradepanels_bench")
    if sys.argv[2:] == ["--demo"]:
        return demo(sys.argv[1])
    if sys.argv[2:] == ["--selector"]:
        return selector(bench)
    sizes = [int(s) for s in sys.argv[2:]] or [1000, 10000, 100000]
    print("%-30s %-16s %14s  %-42s %14s  %5s" % ("operation", "size", "instructions", "floor", "floor instr.",
                                                 "ratio"))
    for name, floors in ROWS:
        for size in sizes:
            value = count(bench, name, size)
            floor = sum(count(bench, f, size) for f in floors)
            print("%-30s %-16s %14d  %-42s %14d  %5.3f" % (name, "%d products" % size, value, "+".join(floors),
                                                           floor, value / floor))
    return 0


if __name__ == "__main__":
    sys.exit(main())

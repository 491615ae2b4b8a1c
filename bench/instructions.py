#!/usr/bin/env python3
"""Counts the instructions of one product box refresh against its floors.

  instructions.py BUILD_DIR [SIZE...]

On a machine whose speed moves from minute to minute (a shared virtual
machine), a ratio of times moves with it; callgrind's count of instructions
does not: the same binary on the same input gives the same count, whatever
else runs. Each operation and floor is run under callgrind with its one call
collected (--toggle-collect) and dumped after every call (--dump-after); the
median of those calls is its count, so the first refresh, which builds the
list the others compare with, does not weigh in. Needs valgrind; plain
python3 otherwise. Sizes default to 1,000, 10,000 and 100,000 products
(about two minutes).
"""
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


def count(bench, row, size):
    """Median instructions of one timed call of benchmark `row`."""
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "cg.out")
        subprocess.run(
            ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, "--collect-atstart=no",
             bench, "--benchmark_filter=^%s/products:%d$" % (re.escape(row), size),
             "--benchmark_min_time=0.01"],
            check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        calls = []
        for path in glob.glob(out + ".*"):
            with open(path, encoding="utf-8", errors="replace") as f:
                match = re.search(r"^summary: (\d+)", f.read(), re.M)
            if match and int(match.group(1)) > 0:
                calls.append(int(match.group(1)))
        if not calls:
            raise SystemExit("instructions.py: no call counted in %s (valgrind/callgrind.h missing at build?)" % row)
        return statistics.median(calls)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    bench = os.path.join(sys.argv[1], "bin", "tradepanels_bench")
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

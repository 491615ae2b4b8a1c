#!/usr/bin/env python3
"""Prints the benchmark table from Google Benchmark's JSON output.

Each operation names its floor in its label ("floor=<name>"), or floors
whose work it does in sequence ("floor=<a>+<b>": their sum); the counter
"calls" is the number of calls one iteration makes, so times are per call;
the counter "heap_bytes" marks a memory figure. With repetitions, the
median is used. Times are CPU times. Plain python3, no packages.
"""
import json
import sys

UNITS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


# Ratio limits against each row's own floor; None: the row is reported only.
RATIO_GOALS = {
    "catalogue.getTitle": 1.1,
    "catalogue.getDockWidgetInfo(id,info)": 1.1,
    "catalogue.getDockWidgetInfo(id)": 1.1,
    "catalogue.isCopiable": 1.1,
    "catalogue.allowInTradeType": 1.1,
    "panel.iAmAlive": 1.2,
    "panel.iAmAlive(dependent)": 0.6,
    "selector.reload": 1.15,
    "selector.selectGroup": 2.0,
    "selector.openList": 1.0,
    "selector.openList(first)": 1.0,
    "selector.openList(cold)": None,  # no worse than before; see docs/performance.md
    "product.refreshData": 1.1,
    "product.refreshData(changed)": 1.1,
    "product.refreshData(rebuilt)": 1.1,
    # Typing: a narrowing key at a million products is the goal; the first
    # key and the first after a refresh are reported against the same list.
    "product.type(first)": None,
    "product.type(narrowing)": 1.0,
    "product.type(cold)": None,
    "product.getProducts": 2.0,
    "product.getAccounts": 2.0,
    "product.getAccountInfos": 2.0,
    "filter.setAccountInfos": 1.1,
    "filter.setAccountInfos(sorted)": 1.1,
    "filter.setAccountInfos(unchanged)": 1.1,
    "heap.selector": 2.0,
    "heap.productBox": None,  # the bare floor leaves out what the layout holds
    "heap.productBox(storage)": 1.1,
    "heap.filter": 2.0,
    "profile.load": None,  # its growth is the goal
    "profile.load(peak)": None,  # its goal is at most 5x the file (docs/performance.md)
}
# Goals that hold at one size only: the operation, its size.
GOAL_SIZES = {
    "product.type(narrowing)": "1000000 products",
}
# Time goals of rows without a floor, by (operation, size), in ns.
TIME_GOALS = {}
# Growth from one size to the next may exceed the floor's own growth by this.
GROWTH_SLACK = 1.2


def split_name(run_name):
    """'selector.reload/groups:100/accounts:1000' -> ('selector.reload', '100 groups, 1000 accounts')."""
    parts = run_name.split("/")
    size = []
    for part in parts[1:]:
        if part.startswith("iterations:") or part in ("real_time", "process_time"):
            continue
        if ":" in part:
            key, value = part.split(":", 1)
            size.append("%s %s" % (value, key))
        else:
            size.append(part)
    return parts[0], ", ".join(size)


def fmt_time(ns):
    if ns < 1e3:
        return "%.1f ns" % ns
    if ns < 1e6:
        return "%.2f us" % (ns / 1e3)
    if ns < 1e9:
        return "%.2f ms" % (ns / 1e6)
    return "%.2f s" % (ns / 1e9)


def fmt_bytes(n):
    if n < 1024 * 1024:
        return "%.1f KiB" % (n / 1024.0)
    return "%.2f MiB" % (n / (1024.0 * 1024.0))


def load(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    runs = {}
    order = []
    benchmarks = data["benchmarks"]
    has_median = any(b.get("aggregate_name") == "median" for b in benchmarks)
    # Repetitions may run interleaved in random order; list in registration order.
    benchmarks = sorted(benchmarks, key=lambda b: (b.get("family_index", 0), b.get("per_family_instance_index", 0)))
    for b in benchmarks:
        if has_median and b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        if has_median and b.get("run_type") == "iteration" and b.get("repetitions", 1) > 1:
            continue
        if b.get("error_occurred"):
            print("error in %s: %s" % (b["name"], b.get("error_message", "")), file=sys.stderr)
            continue
        name = b.get("run_name", b["name"])
        calls = b.get("calls", 1.0) or 1.0
        value = {
            "time": b["cpu_time"] * UNITS[b.get("time_unit", "ns")] / calls,
            "heap": b.get("heap_bytes"),
            "floor": b.get("label", "")[len("floor="):] if b.get("label", "").startswith("floor=") else None,
        }
        if name not in runs:
            order.append(name)
        runs[name] = value
    return data.get("context", {}), runs, order


def program_rows(path):
    """Rows of bench/programs.py: the program as a user runs it."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    rows = []
    failures = 0
    peaks = {}
    sample_extent = None
    for r in data["rows"]:
        op, size = r["op"], r["size"]
        if "cells" in r:  # worked out by programs.py itself
            rows.append([op, size] + r["cells"])
            failures += r.get("miss", 0)
            continue
        if op == "program.demo(widgets)":
            extent = r["extent"]
            ok = None
            goal = "-"
            if size == "1000 accounts":
                sample_extent = extent
            elif size in ("10000 accounts", "100000 accounts") and sample_extent is not None:
                goal = "as at 1000 accounts"
                ok = all(a <= b for a, b in zip(extent, sample_extent))
                failures += 1 if ok is False else 0
            rows.append([op, size, "%dx%d px" % (extent[0], extent[1]),
                         "text %d chars, %d px" % (extent[2], extent[3]), "-", "-", "-", "-", goal,
                         "-" if ok is None else ("yes" if ok else "NO")])
            continue
        time_goal = peak_goal = ""
        time_ok = peak_ok = None
        note = ""
        if op == "program.query":
            note = "%.2f M lines/s" % (r["rate"] / 1e6) if r.get("rate") else ""
            peaks[size] = r["peak"]
            if size == "1000000 lines":
                time_goal, time_ok = ">=1M lines/s", bool(r.get("rate")) and r["rate"] >= 1e6
                flat = peaks.get("100000 lines")
                peak_goal = "<32 MiB, flat"
                peak_ok = r["peak"] < 32 * 1024 * 1024 and (flat is None or r["peak"] <= 1.1 * flat)
        elif op == "program.demo(open)" and size == "10000 accounts":
            time_goal, time_ok = "<=1 s", r["time"] <= 1.0
        if not r.get("ok", True):
            time_ok = False
            note = "failed"
        for kind, value, goal, ok in (("", fmt_time(r["time"] * 1e9), time_goal, time_ok),
                                      ("(peak)", fmt_bytes(r["peak"]), peak_goal, peak_ok)):
            failures += 1 if ok is False else 0
            rows.append([op + kind, size, value, note if not kind else "-", "-", "-", "-", "-",
                         goal or "-", "-" if ok is None else ("yes" if ok else "NO")])
    return rows, failures


def main():
    if len(sys.argv) not in (2, 3):
        print("usage: report.py BENCHMARK_JSON [PROGRAMS_JSON]", file=sys.stderr)
        return 2
    context, runs, order = load(sys.argv[1])

    # Floors by (name, size), to pair them with the operations of that size.
    floors = {}
    for name in order:
        base, size = split_name(name)
        if base.startswith("floor."):
            floors[(base, size)] = runs[name]

    rows = []
    previous = {}  # op -> its row at the previous size, for the growth factor
    failures = 0
    for name in order:
        base, size = split_name(name)
        run = runs[name]
        if base.startswith("floor."):
            continue
        memory = run["heap"] is not None
        value = run["heap"] if memory else run["time"]
        show = fmt_bytes if memory else fmt_time
        if not run["floor"]:
            limit = TIME_GOALS.get((base, size))
            ok = None if limit is None else value <= limit
            failures += 1 if ok is False else 0
            rows.append([base, size or "-", show(value), "-", "-", "-", "-", "-",
                         "<=%s" % fmt_time(limit) if limit else "-",
                         "-" if ok is None else ("yes" if ok else "NO")])
            continue
        # A floor named "a+b" is the work of both, one after the other.
        parts = [floors.get((part, size)) for part in run["floor"].split("+")]
        floor = None
        if all(parts):
            floor = {key: sum(part[key] for part in parts) if all(part[key] is not None for part in parts) else None
                     for key in ("time", "heap")}
        ratio_limit = RATIO_GOALS.get(base, 2.0)
        if base in GOAL_SIZES and size != GOAL_SIZES[base]:
            ratio_limit = None
        floor_value = None
        if floor:
            floor_value = floor["heap"] if memory else floor["time"]
        ratio = value / floor_value if floor_value else None
        growth = floor_growth = None
        last = previous.get(base)
        if last and not memory:
            growth = value / last["value"] if last["value"] else None
            if floor_value and last["floor"]:
                floor_growth = floor_value / last["floor"]
        previous[base] = {"value": value, "floor": floor_value}
        ok = None
        if ratio_limit is not None:
            ok = ratio is not None and ratio <= ratio_limit
        if growth is not None and floor_growth is not None:
            ok = (ok is not False) and growth <= GROWTH_SLACK * floor_growth
        failures += 1 if ok is False else 0
        goals = ["<=%gx" % ratio_limit] if ratio_limit is not None else []
        if not memory and last is not None:
            goals.append("growth <=%gx floor's" % GROWTH_SLACK)
        goal = ", ".join(goals) or "-"
        rows.append([
            base, size or "-", show(value), run["floor"], show(floor_value) if floor_value else "?",
            "%.2f" % ratio if ratio is not None else "?",
            "%.1fx" % growth if growth is not None else "-",
            "%.1fx" % floor_growth if floor_growth is not None else "-",
            goal, "-" if ok is None else ("yes" if ok else "NO"),
        ])

    program_load = None
    if len(sys.argv) == 3:
        extra, extra_failures = program_rows(sys.argv[2])
        rows += extra
        failures += extra_failures
        with open(sys.argv[2], encoding="utf-8") as f:
            program_load = json.load(f).get("load_avg")

    header = ["operation", "size", "per op", "floor", "floor per op", "ratio", "growth", "floor growth",
              "goal", "met"]
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    line = "  ".join("-" * w for w in widths)
    print("  ".join(h.ljust(w) for h, w in zip(header, widths)))
    print(line)
    for r in rows:
        print("  ".join(str(c).ljust(w) if i < 2 or i in (3, 8) else str(c).rjust(w)
                        for i, (c, w) in enumerate(zip(r, widths))))
    print(line)
    print("per op: CPU time of one call (median of the repetitions); heap rows: bytes held "
          "(mallinfo2 uordblks + hblkhd, after minus before).")
    print("growth: time at this size over time at the previous size (10x the work); "
          "floor growth: the same for the floor; a row's growth may be at most %gx its floor's." % GROWTH_SLACK)
    print("program rows: wall time and peak resident memory of the whole process (median of runs); "
          "demo(widgets): the largest widget and the longest text in the window (its --introspect report); "
          "demo(window): the fastest demo(open) less the fastest demo(no window), and what each tenfold of "
          "accounts adds to it.")
    goals = sum(1 for r in rows if r[9] != "-")
    print("%d of %d rows with a goal miss it; goals are reported, not enforced. load average at start: %s%s"
          % (failures, goals, ", ".join("%.1f" % x for x in context.get("load_avg", [])),
             "; before the program rows: " + ", ".join("%.1f" % x for x in program_load) if program_load else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())

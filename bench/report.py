#!/usr/bin/env python3
"""Prints the benchmark table from Google Benchmark's JSON output.

Each operation names its floor in its label ("floor=<name>"); the counter
"calls" is the number of calls one iteration makes, so times are per call;
the counter "heap_bytes" marks a memory figure. With repetitions, the
median is used. Times are CPU times. Plain python3, no packages.
"""
import json
import sys

UNITS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def goal_of(op):
    """(ratio limit, growth limit or None) for an operation."""
    if op.startswith("heap."):
        return 2.0, None
    if op == "catalogue.getTitle":
        return 2.0, None
    if op.startswith("catalogue."):
        return 1.3, None
    if op == "panel.iAmAlive":
        return 1.2, None
    return 2.0, 12.0


def split_name(run_name):
    """'selector.reload/groups:100/accounts:1000' -> ('selector.reload', '100 groups, 1000 accounts')."""
    parts = run_name.split("/")
    size = []
    for part in parts[1:]:
        if part.startswith("iterations:"):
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


def main():
    if len(sys.argv) != 2:
        print("usage: report.py BENCHMARK_JSON", file=sys.stderr)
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
        if base.startswith("floor.") or not run["floor"]:
            continue
        floor = floors.get((run["floor"], size))
        ratio_limit, growth_limit = goal_of(base)
        memory = run["heap"] is not None
        value = run["heap"] if memory else run["time"]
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
        ok = ratio is not None and ratio <= ratio_limit
        if growth_limit is not None and growth is not None and growth > growth_limit:
            ok = False
        failures += 0 if ok else 1
        goal = "<=%.1fx" % ratio_limit + (", growth <=%gx" % growth_limit if growth_limit else "")
        show = fmt_bytes if memory else fmt_time
        rows.append([
            base, size or "-", show(value), run["floor"], show(floor_value) if floor_value else "?",
            "%.2f" % ratio if ratio is not None else "?",
            "%.1fx" % growth if growth is not None else "-",
            "%.1fx" % floor_growth if floor_growth is not None else "-",
            goal, "yes" if ok else "NO",
        ])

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
          "(mallinfo2 uordblks after minus before).")
    print("growth: time at this size over time at the previous size (10x the work); "
          "floor growth: the same for the floor.")
    print("%d of %d rows miss their goal; goals are reported, not enforced. load average at start: %s"
          % (failures, len(rows), ", ".join("%.1f" % x for x in context.get("load_avg", []))))
    return 0


if __name__ == "__main__":
    sys.exit(main())

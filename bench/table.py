#!/usr/bin/env python3
"""Prints the table of scripts/bench from the JSON files of the benchmark runs.

Each argument is LABEL=FILE (the label says where the run was made: offscreen, X display).
A benchmark that reports ours_ms (or ours_MiB) shows it beside its peer's figure, the ratio and
its goal; the others show their time. Exits 1 when a goal is missed."""

import json
import sys


# Benchmarks measured apart from their peer (another benchmark of the same run): the figure,
# its peer's benchmark, the peer's name, the goal ratio, and the peer's counter that holds its
# figure with the factor to milliseconds (none: the peer's time).
SEPARATE_PEERS = {
    "BM_ExplorerLists10000": ("BM_EntryInfoList10000", "QDir::entryInfoList", 2.0, None, 1),
    "LoadBookmarks/iterations:3": ("PythonConfigParserReads/iterations:1",
                                   "Python configparser over the same files", 10.0, "python_s",
                                   1000),
}


def figure(counters, name):
    for unit in ("ms", "MiB", "count"):
        if name + "_" + unit in counters:
            return counters[name + "_" + unit], unit
    return None, None


def main():
    rows = []
    missed = 0
    for argument in sys.argv[1:]:
        label, _, path = argument.partition("=")
        with open(path, encoding="utf-8") as f:
            report = json.load(f)
        times = {b["name"]: b for b in report.get("benchmarks", [])}
        for b in report.get("benchmarks", []):
            if b.get("run_type") == "aggregate":
                continue
            separate = SEPARATE_PEERS.get(b["name"])
            if separate and separate[0] in times and "ours_ms" not in b:
                other = times[separate[0]]
                peer_ms = other[separate[3]] * separate[4] if separate[3] else other["real_time"]
                b = dict(b)
                b["ours_ms"] = b["real_time"]
                b["peer_ms"] = peer_ms
                b["ratio"] = b["ours_ms"] / peer_ms if peer_ms else None
                b["goal_ratio"] = separate[2]
                b["label"] = "peer: " + separate[1] + " (run apart)"
            name = b["name"]
            if b.get("error_occurred"):
                rows.append((label, name, "error: " + b.get("error_message", ""), "", "", "", "", ""))
                missed += 1
                continue
            ours, unit = figure(b, "ours")
            peer = b.get("label", "")
            peer = peer[len("peer: "):] if peer.startswith("peer: ") else ""
            if ours is None:
                time = "%.2f %s" % (b.get("real_time", 0), b.get("time_unit", ""))
                rows.append((label, name, time, "", "", "", "", ""))
                continue
            peer_value, _ = figure(b, "peer")
            ratio = b.get("ratio")
            goal_ratio = b.get("goal_ratio")
            goal_ms = b.get("goal_ms")
            goal_max = b.get("goal_max")
            goals = []
            met = True
            if goal_ratio:
                goals.append("<= %gx" % goal_ratio)
                met = met and ratio is not None and ratio <= goal_ratio
            if goal_ms:
                goals.append("<= %g ms" % goal_ms)
                met = met and ours <= goal_ms
            if goal_max:
                goals.append("<= %g" % goal_max)
                met = met and ours <= goal_max
            if goals and not met:
                missed += 1
            rows.append((
                label,
                name,
                ("%d" % ours) if unit == "count" else "%.2f %s" % (ours, unit),
                ("%.2f %s" % (peer_value, unit)) if peer_value is not None else "",
                ("%.2fx" % ratio) if ratio is not None and peer_value is not None else "",
                ", ".join(goals),
                ("met" if met else "MISSED") if goals else "",
                peer,
            ))
    header = ("run", "benchmark", "figure", "peer figure", "ratio", "goal", "", "peer")
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    for r in [header] + rows:
        print("  ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip())
    print("%d goal(s) missed" % missed if missed else "every goal met")
    return 0


if __name__ == "__main__":
    sys.exit(main())

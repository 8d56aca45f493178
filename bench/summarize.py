#!/usr/bin/env python3
"""Prints one hyperfine scenario (its --export-json file) as a table: mean, CPU time and the ratio of
each command's mean to the reference command's mean (the peer that quorvel is judged against).

  summarize.py RESULTS.json REFERENCE-NAME
"""
import json
import math
import sys


def main():
    path, reference = sys.argv[1], sys.argv[2]
    results = json.load(open(path))["results"]
    base = next(r for r in results if r["command"] == reference)
    cell = lambda text: text.replace("|", "\\|")
    print(f"| command | mean | user | system | × {cell(reference)} |")
    print("|---|---|---|---|---|")
    for r in results:
        ratio = r["mean"] / base["mean"]
        name = cell(r["command"])
        if r is base:
            shown = "1.00"
        else:  # the spread of a ratio of two independent means
            spread = ratio * math.hypot((r["stddev"] or 0) / r["mean"], (base["stddev"] or 0) / base["mean"])
            shown = f"{ratio:.2f} ± {spread:.2f}"
        print(f"| {name} | {r['mean'] * 1000:.0f} ± {(r['stddev'] or 0) * 1000:.0f} ms "
              f"| {r['user'] * 1000:.0f} ms | {r['system'] * 1000:.0f} ms | {shown} |")


if __name__ == "__main__":
    main()

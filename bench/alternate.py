#!/usr/bin/env python3
"""Times shell commands against each other in alternating rounds, so that a slow spell of a shared
machine falls on every command alike: each round runs every command once, forwards in even rounds
and backwards in odd ones, with the prepare command run before every single run (its time is not
counted). Prints, as a markdown table, each command's median wall time, median user and system CPU
time (its own and that of every process it waited for), and the ratio of its median wall time to the
reference command's. A command whose runs did not all exit with 0 has its exit statuses named.

  alternate.py --reference NAME [--runs N] [--prepare COMMAND] [--json FILE]
               [--net NAME TWIN ...] --command NAME COMMAND ...

--net adds a row with the medians of NAME less those of TWIN (its start-up, say: the same program
given nothing to do), judged against the reference's own --net row. --json keeps every run's figures.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import time


def run_once(command):
    """Wall, user and system seconds and the exit status of one run of command, its output dropped."""
    null = [(os.POSIX_SPAWN_OPEN, fd, os.devnull, os.O_WRONLY, 0) for fd in (1, 2)]
    start = time.perf_counter()
    # bash replaces itself with a lone simple command, so only pipelines cost a shell.
    pid = os.posix_spawn("/bin/bash", ["bash", "-c", command], os.environ, file_actions=null)
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    if os.WIFSIGNALED(status):
        sys.exit(f"alternate.py: killed by signal {os.WTERMSIG(status)}: {command}")
    return {"wall": wall, "user": usage.ru_utime, "system": usage.ru_stime, "status": os.WEXITSTATUS(status)}


def medians(runs):
    return {key: statistics.median(run[key] for run in runs) for key in ("wall", "user", "system")}


def cell(text):
    return text.replace("|", "\\|")


def row(name, figures, reference):
    ratio = figures["wall"] / reference["wall"] if reference["wall"] > 0 else float("nan")
    cells = [cell(name)] + [f"{figures[key] * 1000:.0f} ms" for key in ("wall", "user", "system")]
    return "| " + " | ".join(cells + [f"{ratio:.2f}"]) + " |"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--command", nargs=2, action="append", required=True, metavar=("NAME", "COMMAND"))
    parser.add_argument("--reference", required=True, metavar="NAME")
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--prepare", metavar="COMMAND")
    parser.add_argument("--net", nargs=2, action="append", default=[], metavar=("NAME", "TWIN"))
    parser.add_argument("--json", metavar="FILE")
    args = parser.parse_args()
    commands = dict(args.command)
    named = [args.reference] + [name for pair in args.net for name in pair]
    if unknown := [name for name in named if name not in commands]:
        parser.error(f"no --command named {', '.join(unknown)}")
    nets = dict(args.net)
    if nets and args.reference not in nets:
        parser.error("--net rows are judged against the reference's own --net row")

    runs = {name: [] for name in commands}
    for turn in range(args.runs):
        if sys.stderr.isatty():  # how far a long scenario is, overwritten by the table
            print(f"\rround {turn + 1} of {args.runs}", end="", file=sys.stderr, flush=True)
        for name in list(commands)[:: 1 if turn % 2 == 0 else -1]:
            if args.prepare:
                subprocess.run(["bash", "-c", args.prepare], check=True)
            runs[name].append(run_once(commands[name]))
    if args.json:
        with open(args.json, "w") as out:
            json.dump({"reference": args.reference, "runs": runs}, out, indent=1)

    if sys.stderr.isatty():
        print("\r\033[K", end="", file=sys.stderr, flush=True)
    median = {name: medians(results) for name, results in runs.items()}
    print(f"| command | wall | user | system | × {cell(args.reference)} |")
    print("|---|---|---|---|---|")
    for name, results in runs.items():
        statuses = sorted({run["status"] for run in results})
        shown = name if statuses == [0] else f"{name} (exit {', '.join(map(str, statuses))})"
        print(row(shown, median[name], median[args.reference]))
    less = lambda name: {key: median[name][key] - median[nets[name]][key] for key in median[name]}
    for name in nets:
        print(row(f"{name} − {nets[name]}", less(name), less(args.reference)))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Wall-clock ratios inside bench programs, two builds alternated.

Each round runs every program once (A B, then B A in the next round, so that
a burst of load on the machine hits both alike), pinned with taskset, with
--benchmark_filter and a JSON report. A ratio is read within one run of one
program (the bench and its yardstick measured in the same process), so the
machine's drift between runs cancels; each ratio is then given per program
as the median and the spread (min-max) of its runs, beside each bench's own
time. A figure is a bench's real time per iteration, in seconds, or,
written BENCH:COUNTER, one of its counters; a bench is named as registered,
without the options the report appends (/iterations:3, /real_time). Given
--benchmark_repetitions (after --), a figure is the median of a run's
repetitions, which leaves out a first one slowed by pages never touched.

  bench/alterner_bancs.py [-n ROUNDS] [-c CPUS] [-l LOCK] [-f FILTER]
                          [-r NAME=NUM,DEN]... [-m NAME=BENCH[:COUNTER]]...
                          LABEL=PROGRAM [LABEL=PROGRAM ...] [-- BENCH ARGS]

-r gives a ratio of two figures, -m a figure shown alone. LOCK (a file) is
held with flock for the whole measurement when given. Arguments after --
go to every bench program. Not run in CI.
"""
import argparse
import fcntl
import json
import re
import statistics
import os
import subprocess
import sys
import tempfile


def figure(report, name):
    bench, _, counter = name.partition(":")
    entries = []
    for b in report["benchmarks"]:
        # The name as registered: without the options Google Benchmark appends.
        base = re.sub(r"/(iterations|min_time|real_time|manual_time|repeats)(:[^/]*)?", "", b["run_name"])
        if base == bench:
            entries.append(b)
    # With --benchmark_repetitions, the median of the repetitions.
    medians = [b for b in entries if b.get("run_type") == "aggregate" and b.get("aggregate_name") == "median"]
    for b in medians or [b for b in entries if b.get("run_type", "iteration") == "iteration"]:
        if b.get("error_occurred"):
            raise RuntimeError(f"{bench}: {b.get('error_message')}")
        if counter:
            return float(b[counter])
        scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b.get("time_unit", "ns")]
        return float(b["real_time"]) * scale
    raise RuntimeError(f"{bench} missing from the report")


def spread(values, fmt):
    return f"{fmt % statistics.median(values)} [{fmt % min(values)}-{fmt % max(values)}]"


def main():
    argv = sys.argv[1:]
    extra = []
    if "--" in argv:
        i = argv.index("--")
        argv, extra = argv[:i], argv[i + 1:]
    p = argparse.ArgumentParser(description="two builds' bench programs alternated")
    p.add_argument("-n", type=int, default=5, help="rounds (each program runs once a round)")
    p.add_argument("-c", default="", help="cores for taskset")
    p.add_argument("-l", default="", help="lock file held while timing")
    p.add_argument("-f", default=".", help="--benchmark_filter")
    p.add_argument("-r", action="append", default=[], help="NAME=NUM,DEN")
    p.add_argument("-m", action="append", default=[], help="NAME=FIGURE")
    p.add_argument("programs", nargs="+", help="LABEL=PROGRAM")
    a = p.parse_args(argv)
    programs = [x.split("=", 1) for x in a.programs]
    ratios = [(n, *q.split(",", 1)) for n, q in (r.split("=", 1) for r in a.r)]
    shown = [m.split("=", 1) for m in a.m]
    names = sorted({x for _, u, v in ratios for x in (u, v)} | {f for _, f in shown})

    lock = None
    if a.l:
        lock = open(a.l, "a")
        fcntl.flock(lock, fcntl.LOCK_EX)
    pin = ["taskset", "-c", a.c] if a.c else []
    results = {label: [] for label, _ in programs}
    for t in range(a.n):
        order = programs if t % 2 == 0 else programs[::-1]
        for label, prog in order:
            # The report goes to a file: some programs print on stdout too.
            with tempfile.TemporaryDirectory() as d:
                out = os.path.join(d, "rapport.json")
                cmd = pin + [prog, f"--benchmark_filter={a.f}", f"--benchmark_out={out}",
                             "--benchmark_out_format=json"] + extra
                subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                with open(out) as r:
                    report = json.load(r)
            values = {n: figure(report, n) for n in names}
            results[label].append(values)
            line = " ".join(f"{n}={values[f]:.4g}" for n, f in shown)
            line += " " + " ".join(f"{n}={values[u] / values[v]:.3f}" for n, u, v in ratios)
            print(f"round {t + 1} {label}: {line}", flush=True)
    if lock:
        lock.close()

    print(f"{a.n} runs of each program, alternated; cores {a.c or 'any'}; median [min-max]")
    for label, prog in programs:
        runs = results[label]
        print(f"{label} ({prog})")
        for n in names:
            print(f"  {n:<44} {spread([r[n] for r in runs], '%.4g')}")
        for n, u, v in ratios:
            print(f"  {n:<44} {spread([r[u] / r[v] for r in runs], '%.3f')}")


if __name__ == "__main__":
    main()

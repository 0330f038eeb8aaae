#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The turn's cost in instructions, which a loaded machine does not blur as it does the
benchmarks' times: runs the core benchmarks under callgrind (with its model of branch
prediction) and prints, for each figure, the instructions and the mispredicted branches of
one call. The plain row-by-row scan comes from the same build, as the baseline.

Usage: scripts/count-instructions.py [BENCH_BINARY] [--beside LABEL EARLIER_BINARY]
(default build/bench/bench/dumo_bench; with --beside, both builds side by side)
"""
import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile


def profile(binary, benchmark):
    """Per function: (calls to it, its inclusive costs over those calls), and the events."""
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", "--branch-sim=yes",
                        "--callgrind-out-file=" + out, binary,
                        "--benchmark_filter=^" + benchmark + "$", "--benchmark_min_time=0.05"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return read_calls(out)


def read_calls(path):
    names, events = {}, []
    calls = collections.Counter()
    inclusive = collections.defaultdict(lambda: collections.Counter())
    callee, pending = None, None
    with open(path) as f:
        for line in f:
            if line.startswith("events:"):
                events = line.split()[1:]
            elif line.startswith("cfn="):
                m = re.match(r"\((\d+)\)(?: (.*))?", line[4:].strip())
                if m.group(2):
                    names[m.group(1)] = m.group(2)
                callee = names[m.group(1)]
            elif line.startswith("fn="):
                m = re.match(r"\((\d+)\)(?: (.*))?", line[3:].strip())
                if m and m.group(2):
                    names[m.group(1)] = m.group(2)
            elif line.startswith("calls="):
                pending = int(line.split()[0][len("calls="):])
            elif pending is not None and line[:1] and (line[0].isdigit() or line[0] in "+-*"):
                costs = line.split()[1:]
                calls[callee] += pending
                for event, cost in zip(events, costs):
                    inclusive[callee][event] += int(cost)
                pending = None
    return calls, inclusive


def find(calls, fragment):
    matches = [name for name in calls if fragment in name]
    if not matches:
        sys.exit(f"count-instructions: no function named like {fragment!r}")
    return max(matches, key=lambda name: calls[name])


def figures(calls, inclusive, name, per, minus=None):
    """Instructions and mispredicted branches of `name` over the calls of `per`."""
    n = calls[find(calls, per)]
    cost = collections.Counter(inclusive[find(calls, name)])
    if minus:
        cost.subtract(inclusive[find(calls, minus)])
    return cost["Ir"] / n, (cost["Bcm"] + cost["Bim"]) / n


def count(binary):
    """The rows of the table for one benchmark binary: (label, instructions, mispredicted)."""
    rows = []
    for label, benchmark, name, per, minus in [
        ("plain scan, 50 chars", "BM_ScanRowByRowFiftyCharacters", "naiveKeywordRow",
         "naiveKeywordRow", None),
        ("indexed scan, 50 chars", "BM_ScanOnePassFiftyCharacters", "findKeywordRow(",
         "findKeywordRow(", None),
        ("whole analysis, 50 chars", "BM_AnalyseFiftyCharacters", "analyseMessage",
         "analyseMessage", None),
    ]:
        calls, inclusive = profile(binary, benchmark)
        rows.append((label, *figures(calls, inclusive, name, per, minus)))
    # The turn: the benchmark's whole loop, less the Session it builds, over its turns.
    calls, inclusive = profile(binary, "BM_WholeTurnWithoutDrawing")
    rows.append(("whole turn", *figures(calls, inclusive, "BM_WholeTurnWithoutDrawing",
                                        "analyseMessage", "Session::Session")))
    rows.append(("analysis in the turn", *figures(calls, inclusive, "analyseMessage",
                                                  "analyseMessage")))
    rows.append(("reply in the turn", *figures(calls, inclusive, "composeReply",
                                               "analyseMessage")))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("binary", nargs="?", default="build/bench/bench/dumo_bench")
    parser.add_argument("--beside", nargs=2, metavar=("LABEL", "BINARY"),
                        help="an earlier build, counted too and shown in columns before these")
    args = parser.parse_args()
    columns = []
    if args.beside:
        columns.append((args.beside[0], count(args.beside[1])))
    columns.append(("now" if args.beside else "", count(args.binary)))

    print("Per call, under callgrind (its branch model is simpler than a real processor's)")
    heads = [f"{label}: {what}".lstrip(": ") for label, _ in columns
             for what in ("instructions", "mispredicted branches")]
    print("| | " + " | ".join(heads) + " |")
    print("|---" * (len(heads) + 1) + "|")
    for i, (label, _, _) in enumerate(columns[0][1]):
        cells = [f"{rows[i][1]:.0f} | {rows[i][2]:.1f}" for _, rows in columns]
        print(f"| {label} | " + " | ".join(cells) + " |")
    if args.beside:
        turn_before, turn_now = columns[0][1][3][1], columns[1][1][3][1]
        print(f"\nWhole turn in instructions, {columns[0][0]} / now: "
              f"{turn_before / turn_now:.2f}")


if __name__ == "__main__":
    main()

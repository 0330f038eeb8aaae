#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The turn today beside the turn of an earlier build, in wall time: the plain row-by-row
keyword scan, the indexed scan, the whole analysis of a 50-character line and a whole turn.
The two benchmark binaries run by turns, a few repetitions each, so that both see the same
minutes of a shared machine; each figure is the median of all its repetitions.

Usage: scripts/turn-side-by-side.py BEFORE_BINARY BEFORE_LABEL NOW_BINARY [ROUNDS]
"""
import json
import statistics
import subprocess
import sys

BENCHMARKS = [
    ("plain scan", "BM_ScanRowByRowFiftyCharacters"),
    ("indexed scan", "BM_ScanOnePassFiftyCharacters"),
    ("whole analysis", "BM_AnalyseFiftyCharacters"),
    ("whole turn", "BM_WholeTurnWithoutDrawing"),
]
REPETITIONS = 3
MIN_TIME = 0.2  # seconds a repetition: the two builds' runs stay close together


def run_once(binary, samples):
    """Runs the four benchmarks once and adds each repetition's time (ns) to `samples`."""
    pattern = "|".join("^" + name + "$" for _, name in BENCHMARKS)
    out = subprocess.run([binary, "--benchmark_filter=" + pattern, "--benchmark_format=json",
                          f"--benchmark_repetitions={REPETITIONS}",
                          f"--benchmark_min_time={MIN_TIME}"],
                         check=True, capture_output=True, text=True).stdout
    for run in json.loads(out)["benchmarks"]:
        if run.get("run_type") != "iteration":
            continue
        assert run["time_unit"] == "ns", run["time_unit"]
        samples.setdefault(run["run_name"], []).append(run["real_time"])


def main():
    if len(sys.argv) not in (4, 5):
        sys.exit(__doc__.strip())
    before, before_label, now = sys.argv[1:4]
    rounds = int(sys.argv[4]) if len(sys.argv) == 5 else 5
    samples = {before: {}, now: {}}
    for _ in range(rounds):
        for binary in (before, now):
            run_once(binary, samples[binary])
    medians = {}
    for binary in (before, now):
        for _, name in BENCHMARKS:
            if name not in samples[binary]:
                sys.exit(f"turn-side-by-side: {binary} has no benchmark {name}")
        medians[binary] = [statistics.median(samples[binary][name]) for _, name in BENCHMARKS]

    count = rounds * REPETITIONS
    print(f"Medians of {count} runs each (ns), the two builds taken by turns: a line of 50 "
          "characters; a turn, over the 24 lines of turn_bench")
    print("| | " + " | ".join(label for label, _ in BENCHMARKS) + " | plain scan / analysis |")
    print("|---" * (len(BENCHMARKS) + 2) + "|")
    for label, binary in ((before_label, before), ("now", now)):
        plain, _, analysis, _ = medians[binary]
        cells = " | ".join(f"{ns:.1f}" for ns in medians[binary])
        print(f"| {label} | {cells} | {plain / analysis:.1f} |")
    turn_before, turn_now = medians[before][3], medians[now][3]
    print(f"\nWhole turn, {before_label} / now: {turn_before / turn_now:.2f}")


if __name__ == "__main__":
    main()

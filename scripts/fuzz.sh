#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the targets of fuzz/ with clang's libFuzzer under ASan and UBSan.
#   scripts/fuzz.sh [TARGET|all] [SECONDS]     (all, 60 s each: the default)
# The targets run side by side; FUZZ_JOBS=N gives each N workers (libFuzzer -fork).
# Prints for each target the executions, the crashes and the share of the core's lines
# that its corpus reaches; an input that crashes is kept in fuzz/regressions/TARGET/, where
# ctest replays it in every ordinary build. The grown corpora stay in build/fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."

all=(dialogue key_file help_text help_fields utf8_cp437 options)
which=${1:-all}
seconds=${2:-60}
jobs=${FUZZ_JOBS:-1}
if [ "$which" = all ]; then targets=("${all[@]}"); else targets=("$which"); fi
for t in "${targets[@]}"; do
    [ -f "fuzz/$t.cpp" ] || { echo "fuzz.sh: no target $t (one of: ${all[*]})" >&2; exit 2; }
done

clang=clang++-16
llvm=/usr/lib/llvm-16/bin
configure() {  # build folder, then options
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=$clang -DDUMO_FUZZ=ON -DDUMO_TESTS=OFF \
        -DDUMO_BENCHMARKS=OFF "$@" >/dev/null
    cmake --build "$dir" --target "${targets[@]/#/fuzz_}" >/dev/null
}
configure build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUMO_SANITIZE=ON
configure build/fuzz-cov -DCMAKE_BUILD_TYPE=Debug -DDUMO_COVERAGE=ON

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build/fuzz/logs
for t in "${targets[@]}"; do
    corpus=build/fuzz/corpus/$t
    crashes=build/fuzz/crashes/$t
    rm -rf "$crashes"
    mkdir -p "$corpus" "$crashes"
    args=(-max_total_time="$seconds" -print_final_stats=1 -timeout=30 -rss_limit_mb=2048
        -max_len=4096 -artifact_prefix="$crashes/")
    [ "$jobs" -gt 1 ] && args+=(-fork="$jobs")
    case $t in dialogue | key_file) args+=(-dict=fuzz/dialogue.dict) ;; esac
    (build/fuzz/fuzz/fuzz_"$t" "${args[@]}" "$corpus" "fuzz/corpus/$t" \
        >"build/fuzz/logs/$t.log" 2>&1 || true) &
done
wait

# The share of the core's lines (everything but the window, the tools, the tests and
# fuzz/ itself) that the corpus of each target reaches.
not_core=(-ignore-filename-regex='/(fuzz|tests|tools|platform/sdl)/|^/usr/')
coverage() {
    local t=$1 profile=build/fuzz-cov/$1
    rm -f "$profile".profraw
    LLVM_PROFILE_FILE=$profile.profraw build/fuzz-cov/fuzz/fuzz_"$t" -runs=0 \
        "build/fuzz/corpus/$t" "fuzz/corpus/$t" >/dev/null 2>&1 || true
    $llvm/llvm-profdata merge -sparse "$profile".profraw -o "$profile".profdata
    $llvm/llvm-cov report build/fuzz-cov/fuzz/fuzz_"$t" -instr-profile="$profile".profdata \
        "${not_core[@]}" |
        awk '/^TOTAL/ { print $(NF-3) }'
}

status=0
printf '%-12s %14s %8s %12s\n' target executions crashes "core lines"
for t in "${targets[@]}"; do
    log=build/fuzz/logs/$t.log
    runs=$(awk '/stat::number_of_executed_units:/ { s += $2 } END { print s + 0 }' "$log")
    if [ "$runs" -eq 0 ]; then  # fork mode prints its total on its progress lines
        runs=$(awk -F'[#:]' '/^#[0-9]+:/ { n = $2 } END { print n + 0 }' "$log")
    fi
    found=0
    for f in build/fuzz/crashes/"$t"/*; do
        [ -f "$f" ] || continue
        found=$((found + 1))
        cp "$f" "fuzz/regressions/$t/"
    done
    [ "$found" -gt 0 ] && status=1
    printf '%-12s %14s %8s %12s\n' "$t" "${runs:-0}" "$found" "$(coverage "$t")"
done
if [ ${#targets[@]} -gt 1 ]; then  # the corpora of all the targets together
    objects=()
    for t in "${targets[@]}"; do objects+=(-object "build/fuzz-cov/fuzz/fuzz_$t"); done
    $llvm/llvm-profdata merge -sparse build/fuzz-cov/*.profdata -o build/fuzz-cov/all.merged
    together=$($llvm/llvm-cov report "${objects[@]:1}" -instr-profile=build/fuzz-cov/all.merged \
        "${not_core[@]}" 2>/dev/null |
        awk '/^TOTAL/ { print $(NF-3) }')
    printf '%-12s %14s %8s %12s\n' together "" "" "$together"
fi
[ "$status" -eq 0 ] || echo "fuzz.sh: crashes kept in fuzz/regressions/ (logs in build/fuzz/logs/)" >&2
exit $status

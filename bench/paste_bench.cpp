// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A paste of N characters: all its keys queued at once, then read one by one while the
// program draws between them and looks for function keys at every step. Its cost should
// grow with N as typing the same keys one at a time does, in every host.
#include <benchmark/benchmark.h>

#include <string>

#include "app/options.h"
#include "app/program.h"
#include "platform/key_queue.h"
#include "platform/script_host.h"

namespace {

using namespace dumo;

// What every host does with a paste (the window, the page and the script host share the
// queue): the keys go in at once, and between two keys read the program's step hook asks
// for a function key a few times.
void BM_PasteThroughTheKeyQueue(benchmark::State& state) {
    const std::string text(static_cast<std::size_t>(state.range(0)), 'a');
    for (auto _ : state) {
        platform::KeyQueue queue;
        queue.pushText(text);
        while (!queue.empty()) {
            for (int step = 0; step < 4; ++step) benchmark::DoNotOptimize(queue.takeFunctionKey());
            benchmark::DoNotOptimize(queue.take());
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PasteThroughTheKeyQueue)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

// The whole program on the script host: through the opening, then `at 3 type` of N
// characters while it waits for a line (the line editor takes what fits and beeps for the
// rest), until the keys are used up.
void runTyped(benchmark::State& state, const std::string& command) {
    const std::string keys = "key x\nkey g\n" + command +
                             std::string(static_cast<std::size_t>(state.range(0)), 'a') + "\n";
    for (auto _ : state) {
        platform::ScriptHostOptions options;
        platform::ScriptHost host(platform::parseKeyScript(keys).commands, options);
        app::Options programOptions;
        benchmark::DoNotOptimize(app::runOnHost(host, engine::Edition::B, programOptions));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
void BM_PasteIntoTheDialogue(benchmark::State& state) {
    runTyped(state, "at 3 type ");
}
BENCHMARK(BM_PasteIntoTheDialogue)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The same characters typed one at a time, each when the program waits for it: what a
// paste should cost.
void BM_TypeIntoTheDialogue(benchmark::State& state) {
    runTyped(state, "type ");
}
BENCHMARK(BM_TypeIntoTheDialogue)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

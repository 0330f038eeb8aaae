// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writing one 40-character reply in each letter style, with no pause for the eye: what
// the drawing itself costs between two pace() calls.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/host.h"
#include "platform/null_host.h"
#include "screen/big_letters.h"
#include "screen/conversation_screen.h"

namespace {

using namespace dumo;

using platform::NullHost;

const std::string kReply = "CIAO AMICO, COME STAI OGGI? IO STO BENE.";  // 40 characters

void sayInStyle(benchmark::State& state, screen::LetterStyle style) {
    NullHost host;
    screen::Display display(host);
    int steps = 0;
    display.setStepHook([&steps] { ++steps; });  // as cheap as a checkpoint with no key
    int faceScale = 9;
    screen::redrawScreen(display, 0, faceScale);
    screen::LetterLayout layout;
    std::string message;
    for (auto _ : state) {
        message = kReply;
        screen::sayInStyle(display, style, layout, message, 0);
        benchmark::DoNotOptimize(display.readPixel(120, 18));
    }
    state.counters["steps"] = benchmark::Counter(steps, benchmark::Counter::kAvgIterations);
}

using screen::LetterStyle;
BENCHMARK_CAPTURE(sayInStyle, circles, LetterStyle::Circles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sayInStyle, bubbles, LetterStyle::Bubbles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sayInStyle, blocks, LetterStyle::Blocks)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sayInStyle, boxes, LetterStyle::Boxes)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sayInStyle, rings, LetterStyle::Rings)->Unit(benchmark::kMicrosecond);

}  // namespace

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

enum Style { kCircles, kBubbles, kBlocks, kBoxes, kRings };

void sayInStyle(benchmark::State& state, Style style) {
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
        switch (style) {
            case kCircles:
                screen::sayInCircles(display, layout, message);
                break;
            case kBubbles:
                screen::sayInBubbles(display, layout, message);
                break;
            case kBlocks:
                screen::sayInBlocks(display, layout, message, 0);
                break;
            case kBoxes:
                screen::sayInBoxes(display, layout, message);
                break;
            case kRings:
                screen::sayInRings(display, layout, message);
                break;
        }
        benchmark::DoNotOptimize(display.readPixel(120, 18));
    }
    state.counters["steps"] = benchmark::Counter(steps, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(sayInStyle, circles, kCircles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sayInStyle, bubbles, kBubbles)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sayInStyle, blocks, kBlocks)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sayInStyle, boxes, kBoxes)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(sayInStyle, rings, kRings)->Unit(benchmark::kMicrosecond);

}  // namespace

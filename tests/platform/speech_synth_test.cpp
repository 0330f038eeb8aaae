// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The synthesiser as the window's voice and the WAV files use it: samples into a sink that
// may stop it (a text cut off).
#include "platform/speech_synth.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace dumo::platform {

namespace {

const std::string kLongText =
    "io sono dumo terzo, un programma che dialoga. come ti chiami? quanti anni hai?";

}  // namespace

// A sink that says stop is handed no more samples: a text cut off is not synthesised to
// its end behind the voice's back.
TEST(SpeechSynth, ASinkThatStopsIsHandedNothingMore) {
    SpeechSynth synth;
    ASSERT_TRUE(synth.ready()) << "eSpeak NG (scripts/install-deps.sh installs it)";
    std::size_t whole = 0;
    EXPECT_TRUE(synth.synthesise(kLongText, [&](std::span<const std::int16_t> chunk) {
        whole += chunk.size();
        return true;
    }));
    int calls = 0;
    std::size_t heard = 0;
    synth.synthesise(kLongText, [&](std::span<const std::int16_t> chunk) {
        ++calls;
        heard += chunk.size();
        return false;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_LT(heard * 10, whole);
}

}  // namespace dumo::platform

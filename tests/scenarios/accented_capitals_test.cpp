// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Edition B's echo of accented words in capitals: the letters on the screen, in the
// transcript, in print and in the trace; edition A keeps its small accented letters.
#include <gtest/gtest.h>

#include "support/scenario.h"
#include "support/screen_reading.h"

namespace dumo::testing {
namespace {

// At this clock the reply echoes the whole line in capitals.
constexpr const char* kClock = "2026-03-02 10:15:33";
const std::string kKeys = std::string(kThroughOpening) +
                          "line perché la città è più bella\nkey F9\nline x\nshot view\n"
                          "key s\nkey n\nkey n\n";

TEST(AccentedCapitals, EditionBShowsPrintsAndTracesTheLetters) {
    struct Case {
        engine::Edition edition;
        std::string reply;
    };
    for (const Case& c : {Case{engine::Edition::B, "LA CITTÀ È PIÙ BELLA..."},
                          Case{engine::Edition::A, "LA CITTà è PIù BELLA..."}}) {
        const bool b = c.edition == engine::Edition::B;
        const ScenarioResult r = runScenario(b ? "accented_capitals_b" : "accented_capitals_a",
                                             kKeys, {.edition = c.edition, .clock = kClock});
        const std::string line = "DUMO:- " + c.reply;
        const auto rows = traceRows(r.trace);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][6], c.reply);
        EXPECT_NE(r.transcript.find(line + "\r\n"), std::string::npos) << r.transcript;
        EXPECT_NE(r.printed.find(line + "\r\n"), std::string::npos) << r.printed;
        EXPECT_GT(rowWith(readPng(r.shots + "/view.png"), line), 0) << c.reply;
    }
}

}  // namespace
}  // namespace dumo::testing

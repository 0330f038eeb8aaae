// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace dumo::testing {

// The last column counts the beeps since the row before: the first row those of the opening
// (its two key prompts) and of a euro sign typed while the title is drawn, the second the
// euro sign refused in its line.
TEST(SpineScenario, TheTraceCountsTheBeepsOfEachReply) {
    const ScenarioResult r =
        runScenario("spine_beeps", std::string(kThroughOpening) + R"(line il mio gatto
at 0 type €
line il € gatto
line il cane
)");
    const auto rows = traceRows(r.trace);
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(rows[1].size(), 9u);
    EXPECT_EQ(rows[1][5], "il  gatto");
    EXPECT_EQ(rows[0][7], "3");
    EXPECT_EQ(rows[1][7], "1");
    EXPECT_EQ(rows[2][7], "0");
    int total = 0;
    for (const auto& row : rows) total += std::stoi(row[7]);
    EXPECT_EQ(total, r.beeps);
}

}  // namespace dumo::testing

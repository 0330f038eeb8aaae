#include <gtest/gtest.h>

#include "support/scenario.h"

namespace dumo::testing {

TEST(SpineScenario, LinesAreReadAnalysedAndRecorded) {
    const ScenarioResult r =
        runScenario("spine", std::string(kThroughOpening) + R"(line il mio gatto
line qwerty
line il mio gatto
line IL MIO GATTO
line Come stai?
)");
    EXPECT_EQ(r.status, 0);
    const auto rows = traceRows(r.trace);
    ASSERT_EQ(rows.size(), 5u);
    const std::vector<std::string> topics = {rows[0][1], rows[1][1], rows[2][1], rows[3][1],
                                             rows[4][1]};
    EXPECT_EQ(topics, (std::vector<std::string>{"6", "2", "6", "11", "0"}));
    EXPECT_EQ(rows[0][3], " GATT");
    EXPECT_EQ(rows[1][5], "QWERTY");
    EXPECT_NE(r.transcript.find("\r\nAMICO - Il mio gatto\r\n"), std::string::npos);
    EXPECT_EQ(r.transcript.rfind("DUMO di S. Ferlo - VERS. PD  3/10/97\r\n", 0), 0u);
    EXPECT_NE(r.transcript.find("IN DATA: 03-02-2026ALLE ORE: 10:15:"), std::string::npos);
}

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
    ASSERT_EQ(rows[1].size(), 8u);
    EXPECT_EQ(rows[1][5], "il  gatto");
    EXPECT_EQ(rows[0][7], "3");
    EXPECT_EQ(rows[1][7], "1");
    EXPECT_EQ(rows[2][7], "0");
    int total = 0;
    for (const auto& row : rows) total += std::stoi(row[7]);
    EXPECT_EQ(total, r.beeps);
}

}  // namespace dumo::testing

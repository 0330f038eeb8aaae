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

}  // namespace dumo::testing

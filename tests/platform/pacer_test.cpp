// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pacer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace dumo::platform {

// Each case feeds one pacer a series of drawings and compares the time to wait until, which is the
// time owed so far plus cost divided by speed.
TEST(Pacer, RealTimeCatchesUpWithTheDrawingWithinATenthOfASecondOfSlack) {
    struct Step {
        double cost, now;
        std::optional<double> until;
    };
    struct Case {
        const char* name;
        double speed;
        std::vector<Step> steps;
    };
    // With 10.5 owed, a clock at 10.6 is within the slack and 0.5 more gives 11; at 10.7 the sum
    // restarts from the clock and gives 11.2. A free drawing leaves the 10.5 standing for the next
    // one.
    const Case cases[] = {
        {"the first drawing starts now", 1, {{0.5, 10, 10.5}}},
        {"drawing owed adds up", 1, {{0.5, 10, 10.5}, {0.25, 10.1, 10.75}}},
        {"a tenth of a second behind still catches up", 1, {{0.5, 10, 10.5}, {0.5, 10.6, 11}}},
        {"further behind starts afresh", 1, {{0.5, 10, 10.5}, {0.5, 10.7, 11.2}}},
        {"twice as fast", 2, {{0.5, 10, 10.25}, {0.5, 10.25, 10.5}}},
        {"a hundredth of the speed", 0.01, {{0.01, 10, 11}}},
        {"speed 0 draws at once", 0, {{0.5, 10, std::nullopt}}},
        {"no cost, no wait", 1, {{0.5, 10, 10.5}, {0, 10.2, std::nullopt}, {0.5, 10.3, 11}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One pacer serves all steps of a case, since the time owed carries over between them.
        Pacer pacer(c.speed);
        for (const auto& step : c.steps) {
            int readings = 0;
            const auto until = pacer.catchUpTime(step.cost, [&] {
                ++readings;
                return step.now;
            });
            // This must stop the test on a mismatch, as step.until is read below once until has a
            // value.
            ASSERT_EQ(until.has_value(), step.until.has_value());
            // The clock is read only for a drawing there is time to catch up with.
            EXPECT_EQ(readings, until ? 1 : 0);
            if (until) {
                EXPECT_DOUBLE_EQ(*until, *step.until);
            }
        }
    }
}

}  // namespace dumo::platform

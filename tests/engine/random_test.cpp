// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/random.h"

#include <gtest/gtest.h>

#include <set>

#include "support/test_session.h"

namespace dumo::engine {

TEST(Random, RealsLieInTheUnitIntervalAndSpreadOverIt) {
    Random r;
    r.seed(12345);
    std::set<int> tenths;
    for (int i = 0; i < 1000; ++i) {
        const double v = r.next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        // Truncation sorts the values into tenths, 0.37 into 3; as no value reaches 1.0, ten
        // distinct entries mean that each tenth was hit.
        tenths.insert(static_cast<int>(v * 10));
    }
    EXPECT_EQ(tenths.size(), 10u);
}

TEST(Random, SameSeedSameSequenceOtherSeedOtherSequence) {
    Random a, b, c;
    a.seed(36000);
    b.seed(36000);
    c.seed(36001);
    // Kept in a variable because each call to next() moves the sequence on, and both comparisons
    // need the first draw.
    const double first = a.next();
    EXPECT_EQ(first, b.next());
    EXPECT_NE(first, c.next());
}

TEST(Random, ChosenValuesComeBackInOrderWhateverTheSeed) {
    Random r = Random::chosen({0.5, 0.99, 0.0});
    // Seeding must leave the chosen list and its place untouched.
    r.seed(7);
    EXPECT_EQ(r.below(10), 5);
    // 0.99 scaled by 10 is 9.9, cut down to 9.
    EXPECT_EQ(r.below(10), 9);
    EXPECT_EQ(r.below(10), 0);
    // The three values are used up, so the fourth draw starts again from 0.5.
    EXPECT_EQ(r.next(), 0.5);
}

TEST(Random, SeedComesFromTheSecondsSinceMidnightOfTheHostClock) {
    dumo::testing::TestSession t;  // the script host's clock starts at 09:30:00
    Random expected;
    // 34200 seconds.
    expected.seed(9 * 3600 + 30 * 60);
    t.session.seedFromClock();
    EXPECT_EQ(t.session.random.next(), expected.next());
}

}  // namespace dumo::engine

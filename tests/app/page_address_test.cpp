// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_address.h"

#include <gtest/gtest.h>

namespace dumo::app {

TEST(PageAddress, TakesWhatTheCommandLineTakes) {
    // The values arrive percent-encoded: %20 is the blank between date and time and %3A a colon.
    // The leading "?" is optional, as the query without one further down shows.
    const auto a =
        readPageAddress("?edition=a&speed=2&voice=1&rate=200&clock=2026-01-15%2009%3A30%3A00");
    EXPECT_EQ(a.edition, engine::Edition::A);
    EXPECT_EQ(a.options.voiceRate, 200);
    EXPECT_EQ(a.options.speed, 2.0);
    EXPECT_TRUE(a.options.voice);
    // Stops here if no clock was read, since the next line dereferences it.
    ASSERT_TRUE(a.options.clock);
    EXPECT_EQ(a.options.clock->minute, 30);
    EXPECT_TRUE(a.notices.empty());

    // An empty address gives the defaults: edition B, speed 1, no voice and no fixed clock.
    const auto plain = readPageAddress("");
    EXPECT_EQ(plain.edition, engine::Edition::B);
    EXPECT_EQ(plain.options.speed, 1.0);
    EXPECT_FALSE(plain.options.voice);
    EXPECT_FALSE(plain.options.clock);
    // "+" for a blank, as forms write it; names of other pages left alone; the last wins.
    const auto other = readPageAddress("clock=2026-01-15+09:30:00&utm_source=x&speed=0&speed=3");
    EXPECT_TRUE(other.options.clock);
    EXPECT_EQ(other.options.speed, 3.0);
    EXPECT_TRUE(other.notices.empty());
}

TEST(PageAddress, ARefusedValueIsSaidInTheProgramsWordsAndTheDefaultStays) {
    struct Case {
        const char* query;
        const char* notice;
    };
    // Values are decoded before they are quoted: %0A becomes a line break, shown as "?", while %zz
    // is no valid escape and stays as written. An empty speed is refused too, not taken as 0.
    const Case cases[] = {
        // The programs refuse it too: once taken, the page sat still with no word why.
        {"speed=0.001",
         "--speed vuole 0 o un numero da 0.01 a 100, non \"0.001\": uso il valore solito."},
        {"speed=-1",
         "--speed vuole 0 o un numero da 0.01 a 100, non \"-1\": uso il valore solito."},
        {"speed=", "--speed vuole 0 o un numero da 0.01 a 100, non \"\": uso il valore solito."},
        {"clock=ieri",
         "--clock vuole \"AAAA-MM-GG HH:MM:SS\", non \"ieri\": uso il valore solito."},
        {"voice=si", "?voice vuole 1 o 0, non \"si\": uso il valore solito."},
        {"rate=500",
         "--voice-rate vuole un numero intero da 80 a 450, non \"500\": uso il "
         "valore solito."},
        {"edition=c%0A", "?edition vuole a o b, non \"c?\": uso la B."},
        {"speed=%zz",
         "--speed vuole 0 o un numero da 0.01 a 100, non \"%zz\": uso il valore solito."},
    };
    // Every setting is checked in every case, not just the refused one, so a bad value must leave
    // its neighbours at their defaults as well.
    for (const auto& c : cases) {
        const auto a = readPageAddress(c.query);
        // The count is asserted because the next line reads the first notice.
        ASSERT_EQ(a.notices.size(), 1u) << c.query;
        EXPECT_EQ(a.notices[0], c.notice);
        EXPECT_EQ(a.edition, engine::Edition::B);
        EXPECT_EQ(a.options.speed, 1.0) << c.query;
        EXPECT_FALSE(a.options.clock);
        EXPECT_FALSE(a.options.voice);
        EXPECT_EQ(a.options.voiceRate, 140) << c.query;
    }
}

}  // namespace dumo::app

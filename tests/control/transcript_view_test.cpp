// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/transcript_view.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_session.h"

namespace dumo::control {
namespace {

// Three noes answer the three questions; a shorter transcript only redraws the screen.
TEST(TranscriptView, ATranscriptOfTenCharactersOrMoreIsShownAndAsksTheQuestions) {
    struct Case {
        std::size_t length;
        bool shown;
    };
    for (const Case c : {Case{0, false}, Case{9, false}, Case{10, true}, Case{40, true}}) {
        testing::TestSession t("key n\nkey n\nkey n\n");
        t.state().transcript = std::string(c.length, 'x');
        t.state().message = "il gatto";
        handleF9(t.session);
        EXPECT_EQ(t.state().message.empty(), c.shown) << c.length;  // shown: back to a new line
        EXPECT_EQ(t.host.beeps(), c.shown ? 2 : 0) << c.length;     // before the 2nd and 3rd
        EXPECT_EQ(t.state().transcript, std::string(c.length, 'x'));
    }
}

}  // namespace
}  // namespace dumo::control

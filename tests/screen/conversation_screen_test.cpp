// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/conversation_screen.h"

#include <gtest/gtest.h>

#include "support/test_session.h"

namespace dumo::screen {

// Reads single pixels back to check the fixed layout of the conversation screen: the frames and
// credit line after a full redraw, the blank rows between and below the frames, and what clearing
// the speech area leaves standing. The drawing tests each make their own session, so no pixels
// pass from one to the next.
TEST(ConversationScreen, CreditLineHasThirtySixCharacters) {
    EXPECT_EQ(kCreditLine.size(), 36u);
    EXPECT_TRUE(kCreditLine.ends_with("  3/10/97"));
}

TEST(ConversationScreen, RedrawDrawsTheFramesAndLeavesTheInputRowsBlank) {
    dumo::testing::TestSession t;
    Display& d = t.display();
    // Starts away from 9 so that the 9 read back must have been written by redrawScreen through
    // its reference.
    int scale = 40;
    redrawScreen(d, 0, scale);
    EXPECT_EQ(scale, 9);
    for (const auto& [x, y] : {std::pair{115, 10},
                               {638, 165},
                               {116, 11},
                               {639, 164},
                               {0, 165},
                               {639, 189},
                               {300, 189},
                               {0, 177}}) {
        EXPECT_NE(d.readPixel(x, y), 0) << x << "," << y;
    }
    int litInput = 0;
    // Pixel rows 168 to 183 are text rows 22 and 23; x leaves out 0 and 639, where the frame's
    // sides stand.
    for (int y = 168; y <= 183; ++y)
        for (int x = 1; x <= 638; ++x) litInput += d.readPixel(x, y) != 0;
    EXPECT_EQ(litInput, 0);
    int below = 0;
    for (int y = 190; y <= 199; ++y)
        for (int x = 0; x <= 639; ++x) below += d.readPixel(x, y) != 0;
    EXPECT_EQ(below, 0);
    // The credit line's D stands in the first cell.
    int credit = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) credit += d.readPixel(x, y) != 0;
    EXPECT_GT(credit, 0);
}

TEST(ConversationScreen, ClearSpeechAreaLeavesFrameAndMouthAlone) {
    dumo::testing::TestSession t;
    Display& d = t.display();
    int scale = 9;
    redrawScreen(d, 0, scale);
    d.drawFilledBox(120, 16, 631, 159);
    // Fills the mouth cell, which lies left of the speech area, so a clear reaching too far would
    // show at (60, 68).
    d.drawFilledBox(48, 64, 71, 71);
    clearSpeechArea(d);
    EXPECT_EQ(d.readPixel(120, 16), 0);
    EXPECT_EQ(d.readPixel(631, 159), 0);
    EXPECT_NE(d.readPixel(638, 100), 0);
    EXPECT_NE(d.readPixel(639, 100), 0);
    EXPECT_NE(d.readPixel(60, 68), 0);
}

}  // namespace dumo::screen

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/field_entry.h"

#include <gtest/gtest.h>

#include "support/screen_reading.h"
#include "support/test_session.h"

namespace dumo::control {
namespace {

TEST(FieldEntry, TakesOneNumberOrNothing) {
    struct Case {
        const char* typed;
        std::optional<float> value;
    };
    // Empty braces mean a refusal, which differs from the 0 given by an empty or blank entry.
    // Blanks around a number are dropped, but one inside it, a comma or an unfinished exponent
    // refuses the whole entry.
    const Case cases[] = {
        {"7.5", 7.5f}, {" 12", 12.0f}, {"-3", -3.0f}, {"1e1", 10.0f}, {"", 0.0f},
        {"   ", 0.0f}, {"+.5", 0.5f},  {"5.", 5.0f},  {"2E-1", 0.2f}, {"12 ", 12.0f},
        {"abc", {}},   {"3,4", {}},    {"12,", {}},   {".", {}},      {"-", {}},
        {"1e", {}},    {"1 2", {}},    {"7a", {}},    {"1.2.3", {}},  {"e5", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseNumberField(c.typed), c.value) << c.typed;
}

TEST(FieldEntry, HugeNumbersStayFinite) {
    // 1e99 is beyond a float's range, about 3.4e38, yet the entry has to be accepted: the result
    // is dereferenced.
    EXPECT_GT(*parseNumberField("1e99"), 99.0f);
    EXPECT_LT(*parseNumberField("-1e99"), 3.0f);
}

// Blanks inside the text stay, and blanks alone give an empty text, not a refusal. A comma refuses
// the entry even at its end.
TEST(FieldEntry, TextDropsBlanksAroundItAndRefusesAComma) {
    EXPECT_EQ(parseTextField("  Mario"), "Mario");
    EXPECT_EQ(parseTextField("Luca "), "Luca");
    EXPECT_EQ(parseTextField("  Luca   "), "Luca");
    EXPECT_EQ(parseTextField("   "), "");
    EXPECT_EQ(parseTextField("Anna Maria "), "Anna Maria");
    EXPECT_EQ(parseTextField(""), "");
    EXPECT_EQ(parseTextField("Anna,Maria"), std::nullopt);
    EXPECT_EQ(parseTextField("Anna,"), std::nullopt);
}

TEST(FieldEntry, RefusedEntryShowsTheNoticeBelowAndThePromptBelowThatWithinTheScreen) {
    // Each scripted line answers one prompt: abc and 1,2 are refused, 7 is accepted.
    testing::TestSession t("line abc\nline 1,2\nline 7\n");
    t.display().moveCursor(22, 2);
    // The first refusal: notice at row 23, prompt at row 24.
    EXPECT_EQ(enterNumberField(t.session, "ETA'"), 7.0f);
    const auto screen = testing::pictureOf(t.display());
    EXPECT_EQ(testing::textAt(screen, 22, 2, 9), "ETA'? abc");
    // The second refusal, typed at row 24, has its notice at row 24 and prompt at row 25;
    // once a number is accepted those rows are blanked and the frame mended.
    EXPECT_EQ(testing::textAt(screen, 23, 2, 20), "Cominciare da capo  ");
    for (int x = 0; x < 640; ++x) ASSERT_NE(t.display().readPixel(x, 189), 0) << x;
    int below = 0;
    // What lies under the frame, the end of row 24 and all of row 25, must be black.
    for (int y = 190; y < 200; ++y)
        for (int x = 0; x < 640; ++x) below += t.display().readPixel(x, y) != 0;
    EXPECT_EQ(below, 0);
    EXPECT_EQ(t.host.beeps(), 0);
}

TEST(FieldEntry, RepeatedRefusalsNeverScrollTheScreen) {
    testing::TestSession t("line a\nline b\nline c\nline 5\n");
    // The X in the top corner is a marker: a single scroll would move it away. Three refusals
    // starting from row 23 would carry the prompt past row 25 if it kept moving down.
    t.display().moveCursor(1, 1);
    t.display().printLine("X");
    t.display().moveCursor(23, 2);
    EXPECT_EQ(enterNumberField(t.session, "N"), 5.0f);
    EXPECT_EQ(testing::textAt(testing::pictureOf(t.display()), 1, 1, 1), "X");
}

TEST(FieldEntry, EditionASaysRicominciare) {
    // The comma causes the refusal that brings up the notice, one row below the prompt.
    testing::TestSession t("line Anna,Maria\nline Anna\n", engine::Edition::A);
    t.display().moveCursor(22, 3);
    EXPECT_EQ(enterTextField(t.session, "NOME"), "Anna");
    EXPECT_EQ(testing::textAt(testing::pictureOf(t.display()), 23, 3, 20), "Ricominciare da capo");
}

}  // namespace
}  // namespace dumo::control

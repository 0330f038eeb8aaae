// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// F8: "HAI LA VGA?" and the four colour schemes, seen in the screenshots' pixels.
#include <gtest/gtest.h>

#include "support/scenario.h"
#include "support/screen_reading.h"

namespace dumo::testing {
namespace {

constexpr std::uint32_t kBlack = 0x000000, kBlue = 0x0000AA, kGreen = 0x00AA00, kWhite = 0xFFFFFF;

struct Colours {
    std::uint32_t foreground;
    std::uint32_t background;
    bool operator==(const Colours&) const = default;
};

// The left side of the speech-area frame, and the strip below the input area.
Colours coloursOf(const Picture& p) {
    return {p.at(115, 100), p.at(639, 199)};
}

Colours shotColours(const ScenarioResult& r, const std::string& name) {
    return coloursOf(readPng(r.shots + "/" + name + ".png"));
}

// F8 typed with a line, answered `answer`, then a shot of the redrawn, answered screen.
std::string pressF8(int n, char answer) {
    const std::string id = std::to_string(n);
    return "key F8\nline la mia casa " + id + "\nkey " + answer + "\nshot s" + id + "\n";
}

TEST(ControlColours, EachYesMovesOnToTheNextScheme) {
    std::string keys =
        std::string(kThroughOpening) + "key F8\nline il gatto\nshot vga\nkey s\nshot s0\n";
    for (int n = 1; n <= 4; ++n) keys += pressF8(n, 's');
    const ScenarioResult r = runScenario("control_colours_cycle", keys);

    EXPECT_EQ(textAt(readPng(r.shots + "/vga.png"), 12, 10, 11), "HAI LA VGA?");
    const Colours expected[] = {
        {kBlue, kWhite}, {kWhite, kBlue}, {kWhite, kGreen}, {kWhite, kBlack}, {kBlue, kWhite}};
    for (int n = 0; n < 5; ++n) {
        std::string name = "s";
        name += std::to_string(n);
        EXPECT_EQ(shotColours(r, name), expected[n]) << "yes number " << n + 1;
    }
    // F8 leaves the line to be answered: every line typed with it got a reply.
    EXPECT_EQ(traceRows(r.trace).size(), 5u);
}

TEST(ControlColours, ANoGoesBackToMonoAndKeepsTheScheme) {
    const std::string keys = std::string(kThroughOpening) + pressF8(0, 's') + pressF8(1, 's') +
                             pressF8(2, 'n') + pressF8(3, 's');
    const ScenarioResult r = runScenario("control_colours_no", keys);
    EXPECT_EQ(shotColours(r, "s1"), (Colours{kWhite, kBlue}));
    EXPECT_EQ(shotColours(r, "s2"), (Colours{kWhite, kBlack}));
    EXPECT_EQ(shotColours(r, "s3"), (Colours{kWhite, kGreen}));
}

TEST(ControlColours, AChangeOfSpeakerKeepsTheColours) {
    const std::string keys =
        std::string(kThroughOpening) + pressF8(0, 's') +
        "key F6\nline x\nkey s\nline anna\nkey s\nline la scuola\nshot after\n";
    const ScenarioResult r = runScenario("control_colours_f6", keys);
    EXPECT_EQ(shotColours(r, "after"), (Colours{kBlue, kWhite}));
}

}  // namespace
}  // namespace dumo::testing

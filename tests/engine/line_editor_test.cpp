// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/line_editor.h"

#include <gtest/gtest.h>

#include "engine/intake.h"
#include "screen/conversation_screen.h"
#include "support/test_session.h"

namespace dumo::engine {

using dumo::testing::TestSession;

std::string typed(const std::string& keys) {
    TestSession t(keys);
    t.display().moveCursor(22, 2);
    return readTextLine(t.session, "> ");
}

TEST(LineEditor, EditingKeys) {
    EXPECT_EQ(typed("type abc\nkey Backspace\nkey Enter"), "ab");
    EXPECT_EQ(typed("type abc\nkey Left\nkey Left\nkey Delete\nkey Enter"), "ac");
    EXPECT_EQ(typed("type bc\nkey Home\nkey a\nkey End\nkey d\nkey Enter"), "abcd");
    EXPECT_EQ(typed("type abc\nkey Esc\ntype xy\nkey Right\nkey Enter"), "xy");
    EXPECT_EQ(typed("key Backspace\nkey Left\nline ok"), "ok");
}

// A host reads the whole line being typed from the screen's frame, even the part scrolled
// out of the input area, and nothing once it is sent.
TEST(LineEditor, TheFrameHoldsTheLineBeingTyped) {
    const std::string line = "Ci" + std::string(150, 'W') + "tt\x85";  // ends "ttà"
    const std::string edited = line.substr(0, line.size() - 2) + "\x85";
    TestSession t("type " + line.substr(0, line.size() - 1) +
                  "à\nkey Left\nkey Backspace\nkey Enter");
    auto& d = t.display();
    std::vector<std::string> seen;
    d.setStepHook([&] {
        const std::string typed(d.frame().typed);
        if (seen.empty() || seen.back() != typed) seen.push_back(typed);
    });
    d.moveCursor(22, 2);
    EXPECT_EQ(readTextLine(t.session, "> "), edited);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[seen.size() - 2], line);  // before the Backspace
    EXPECT_EQ(seen.back(), edited);
    EXPECT_TRUE(d.frame().typed.empty());
}

TEST(LineEditor, StopsAtTwoHundredFiftyFiveCharactersWithABeep) {
    TestSession t("type " + std::string(256, 'x') + "\nkey Enter");
    t.display().moveCursor(22, 2);
    EXPECT_EQ(readTextLine(t.session, "> ").size(), kMaxLineLength);
    EXPECT_EQ(t.host.beeps(), 1);
}

TEST(LineEditor, CharactersWithoutACodePageFormAreRefusedWithABeep) {
    TestSession t("line a€b");
    t.display().moveCursor(22, 2);
    EXPECT_EQ(readTextLine(t.session, "> "), "ab");
    EXPECT_EQ(t.host.beeps(), 1);
}

TEST(LineEditor, LongLinesStayInsideTheInputArea) {
    TestSession t("line " + std::string(200, 'W'));
    int scale = 9;
    screen::redrawScreen(t.display(), 0, scale);
    t.display().moveCursor(22, 2);
    EXPECT_EQ(readTextLine(t.session, "Scrivi qui e poi premi enter >").size(), 200u);
    auto& d = t.display();
    for (int x = 0; x < 640; ++x) EXPECT_NE(d.readPixel(x, 189), 0) << x;  // frame bottom
    for (int y = 165; y <= 189; ++y) {
        EXPECT_NE(d.readPixel(0, y), 0) << y;
        EXPECT_NE(d.readPixel(639, y), 0) << y;
    }
    int below = 0;
    for (int y = 184; y < 189; ++y)
        for (int x = 1; x < 639; ++x) below += d.readPixel(x, y) != 0;
    EXPECT_EQ(below, 0);
    EXPECT_EQ(d.cursorRow(), 24);
    EXPECT_EQ(d.cursorColumn(), 1);
}

TEST(ReadUserLine, RefusesAnEmptyLineWithABeep) {
    TestSession t("key Enter\nline ciao a tutti");
    readUserLine(t.session);
    EXPECT_EQ(t.state().message, "Ciao a tutti");
    EXPECT_EQ(t.host.beeps(), 1);
    EXPECT_EQ(t.state().transcript, "\rAMICO - Ciao a tutti");
}

TEST(ReadUserLine, FunctionKeyTypedDuringALineIsServedAfterEnterAndDropsTheLine) {
    TestSession t("type prima\nkey F3\nkey Enter\nline seconda");
    int served = 0;
    bool lineWasBeingRead = true;
    t.session.functionKeys.bind(3, [&](Session& s) {
        ++served;
        lineWasBeingRead = s.functionKeys.lineBeingRead();
        s.state.message.clear();
    });
    readUserLine(t.session);
    EXPECT_EQ(served, 1);
    EXPECT_FALSE(lineWasBeingRead);
    EXPECT_EQ(t.state().message, "Seconda");
    EXPECT_EQ(t.host.beeps(), 1);
    EXPECT_EQ(t.state().transcript, "\rAMICO - Seconda");
}

TEST(FunctionKeys, OwnKeyDuringItsHandlerIsHeldAndServedOnceAfter) {
    // F2 opens its handler; the two presses during it are served once, afterwards.
    TestSession t("key F2\nkey F2\nkey F2\nkey x\nkey y\nkey z");
    std::vector<std::string> log;
    t.session.functionKeys.bind(2, [&](Session& s) {
        log.push_back("start");
        // Inside the handler a wait reads keys; F2 pressed now waits for the end.
        const auto k = s.readKey();
        log.push_back(std::string(1, static_cast<char>(k->character)));
        log.push_back("end");
    });
    const auto k = t.session.readKey();
    EXPECT_EQ(k->character, 'z');
    EXPECT_EQ(log, (std::vector<std::string>{"start", "x", "end", "start", "y", "end"}));
}

}  // namespace dumo::engine

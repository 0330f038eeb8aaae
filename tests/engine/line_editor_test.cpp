// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/line_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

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

// A script host that, as the page does, hands the editor the keys it takes while the
// program waits, and notes every screen presented.
class KeysInWaitHost : public platform::ScriptHost {
  public:
    KeysInWaitHost(const std::string& keys, bool handOn)
        : ScriptHost(platform::parseKeyScript(keys).commands, platform::ScriptHostOptions{}),
          handOn_(handOn) {}

    void setKeysInWait(platform::KeysInWait* keys) override { inWait_ = keys; }
    std::optional<platform::Key> nextKey(std::optional<double> timeoutSeconds) override {
        if (taking_) ADD_FAILURE() << "a key taken in the wait waited for a key";
        for (;;) {
            const auto key = ScriptHost::nextKey(timeoutSeconds);
            if (!handOn_ || !key || !inWait_ || !inWait_->takes(*key)) return key;
            taking_ = true;
            inWait_->take(*key);
            taking_ = false;
            ++taken;
        }
    }
    void present(const platform::FrameView& frame) override {
        const std::string_view pixels(reinterpret_cast<const char*>(frame.pixels.data()),
                                      frame.pixels.size());
        screens.push_back(std::hash<std::string_view>{}(pixels) ^
                          std::hash<std::string_view>{}(frame.typed) << 1);
        ScriptHost::present(frame);
    }

    int taken = 0;
    std::vector<std::size_t> screens;

  private:
    bool handOn_;
    platform::KeysInWait* inWait_ = nullptr;
    bool taking_ = false;
};

// The keys a line takes in the wait give the same line, the same screens one by one, the
// same beeps and the same drawing time as the same keys read after the wait. A function key
// is never taken in the wait: it is noted, and served after Enter.
TEST(LineEditor, KeysTakenInTheWaitDoWhatTheyDoAfterIt) {
    const std::string keys =
        "type ab\nkey Left\nkey Backspace\nkey Home\nkey Delete\nkey End\n"
        "type c€d\nkey Esc\ntype " +
        std::string(300, 'W') + "\nkey F3\nkey Home\nkey Right\nkey Right\nkey Delete\nkey Enter";
    struct Run {
        std::string line;
        std::vector<std::size_t> screens;
        int beeps, taken, served;
        double seconds;
    };
    auto run = [&](bool handOn) {
        KeysInWaitHost host(keys, handOn);
        Session session(host, Edition::B);
        int served = 0;
        session.functionKeys.bind(3, [&](Session&) { ++served; });
        session.display.moveCursor(22, 2);
        Run r;
        r.line = readTextLine(session, "> ");
        session.checkpoint();
        r.screens = host.screens;
        r.beeps = host.beeps();
        r.taken = host.taken;
        r.served = served;
        r.seconds = host.elapsedSeconds();
        return r;
    };
    const Run woken = run(false), inWait = run(true);
    EXPECT_EQ(woken.taken, 0);
    EXPECT_EQ(inWait.taken, 2 + 5 + 2 + 1 + 300 + 4);
    EXPECT_EQ(inWait.line, woken.line);
    EXPECT_EQ(inWait.line, std::string(kMaxLineLength - 1, 'W'));
    EXPECT_EQ(inWait.screens, woken.screens);
    EXPECT_EQ(inWait.beeps, woken.beeps);
    EXPECT_EQ(woken.beeps, 1 + 45);  // the euro sign, and each W past the 255th
    EXPECT_DOUBLE_EQ(inWait.seconds, woken.seconds);
    EXPECT_EQ(woken.served, 1);
    EXPECT_EQ(inWait.served, 1);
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

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window host's keyboard queue, fed with SDL events on SDL's display-less driver.
#include "platform/sdl/window_host.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace dumo::platform {

namespace {

// Drives a real window host by pushing made-up SDL events and reading back what its key calls
// return. The fixture opens a fresh host for each test on SDL's dummy video and audio drivers, and
// the static helpers fill the event queue that the host then reads. The last test opens its own
// hosts instead, because it needs other options, and checks what they write to stderr.
class WindowHostTest : public ::testing::Test {
  protected:
    // The drivers must be chosen before the host opens, as SDL reads these variables when it
    // starts. A failed ASSERT here skips the test body, so tests may use host unchecked.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        host = openWindowHost({}, error);
        ASSERT_TRUE(host) << error;
    }
    // Runs even when SetUp failed; resetting an empty host does nothing.
    void TearDown() override {
        host.reset();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }

    static void text(const char* utf8) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        // Copying one byte less than the array holds keeps the last zero of the cleared event, so
        // the text stays terminated.
        std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
        SDL_PushEvent(&event);
    }
    // The cleared event leaves the repeat flag at zero, so each call counts as a fresh press, not
    // a held key.
    static void press(SDL_Keycode code, Uint16 modifiers = KMOD_NONE) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = code;
        event.key.keysym.mod = modifiers;
        SDL_PushEvent(&event);
    }
    static void push(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        SDL_PushEvent(&event);
    }

    std::unique_ptr<Host> host;
};

}  // namespace

// One text event can yield several keys: "aè" gives 'a' and then 0x8A, the code page 437 byte for
// è. A refused character does not take its neighbours with it, so 'b' still arrives.
TEST_F(WindowHostTest, TypedTextAndKeysAreReadInTheOrderTheyCame) {
    text("aè");
    press(SDLK_BACKSPACE);
    text("€b");  // the euro sign has no code page 437 form: refused
    press(SDLK_KP_ENTER);
    EXPECT_EQ(host->nextKey(0), Key::ofCharacter('a'));
    EXPECT_EQ(host->nextKey(0), Key::ofCharacter(0x8A));
    EXPECT_EQ(host->nextKey(0), Key::of(KeyKind::Backspace));
    EXPECT_EQ(host->nextKey(0), Key::ofCharacter('b'));
    // No limit on the wait is fine here because Enter is already queued.
    EXPECT_EQ(host->nextKey(std::nullopt), Key::of(KeyKind::Enter));
    EXPECT_EQ(host->nextKey(0), std::nullopt);
    EXPECT_EQ(host->nextKey(0.02), std::nullopt);  // the time runs out
}

TEST_F(WindowHostTest, PeekingLeavesTheKeyAndFunctionKeysAreTakenFromAmongTheOthers) {
    text("x");
    press(SDLK_F3);
    press(SDLK_UP);
    EXPECT_EQ(host->peekKey(0), Key::ofCharacter('x'));
    EXPECT_EQ(host->peekKey(0.5), Key::ofCharacter('x'));
    // F3 is taken from between 'x' and Up, and those two keep their order.
    EXPECT_EQ(host->takeFunctionKey(), 3);
    EXPECT_EQ(host->takeFunctionKey(), std::nullopt);
    EXPECT_EQ(host->nextKey(0), Key::ofCharacter('x'));
    EXPECT_EQ(host->nextKey(0), Key::of(KeyKind::Other));
}

TEST_F(WindowHostTest, DiscardingDropsEveryKeyTypedSoFar) {
    text("ciao");
    press(SDLK_F2);
    host->discardKeys();
    EXPECT_EQ(host->takeFunctionKey(), std::nullopt);
    EXPECT_EQ(host->nextKey(0), std::nullopt);
}

TEST_F(WindowHostTest, TheFullscreenSwitchIsNoKeyForTheProgram) {
    press(SDLK_F11);
    press(SDLK_RETURN, KMOD_LALT);
    EXPECT_EQ(host->nextKey(0), std::nullopt);
}

TEST_F(WindowHostTest, ClosingTheWindowEndsTheWaitAtOnce) {
    push(SDL_QUIT);
    EXPECT_THROW(host->nextKey(std::nullopt), WindowClosed);
    // Each expectation gets a quit event of its own.
    push(SDL_QUIT);
    EXPECT_THROW(host->pace(10.0), WindowClosed);
}

TEST_F(WindowHostTest, DrawingAndPacingKeepTheKeysTypedMeanwhile) {
    std::vector<std::uint8_t> pixels(kScreenWidth * kScreenHeight, 1);
    FrameView frame{pixels, {}};
    frame.rgb[1] = 0xFFFFFF;
    host->present(frame);
    text("s");
    host->pace(0.01);
    host->present(frame);
    EXPECT_EQ(host->nextKey(0), Key::ofCharacter('s'));
}

}  // namespace dumo::platform

namespace dumo::platform {

// The start-up is timed by the one line the window writes when it first shows a frame.
TEST(WindowHostFirstFrame, IsReportedOnceAndOnlyWhenAsked) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::vector<std::uint8_t> pixels(kScreenWidth * kScreenHeight, 1);
    const FrameView frame{pixels, {}};
    // Each pass opens a new host, so the single line is counted per host.
    for (const bool asked : {false, true}) {
        std::string error;
        WindowOptions options;
        options.reportFirstFrame = asked;
        auto host = openWindowHost(options, error);
        ASSERT_TRUE(host) << error;
        ::testing::internal::CaptureStderr();
        host->present(frame);
        // The second frame shows that the report is not repeated.
        host->present(frame);
        const std::string said = ::testing::internal::GetCapturedStderr();
        if (asked) {
            EXPECT_TRUE(said.starts_with("dumopd: first frame presented at ")) << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        } else {
            EXPECT_EQ(said, "");
        }
    }
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace dumo::platform

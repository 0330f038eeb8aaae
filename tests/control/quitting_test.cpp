// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/quitting.h"

#include <gtest/gtest.h>

#include <set>

#include "control/program_exit.h"
#include "engine/big_letters.h"
#include "platform/cp437.h"
#include "platform/script_host.h"
#include "support/screen_reading.h"

namespace dumo::control {
namespace {

using Region = std::vector<std::uint8_t>;

// The text region of the speech area, where the questions and pleas are spoken.
Region speechArea(std::span<const std::uint8_t> pixels) {
    // The pixels are copied because the frame they come from goes on changing. Rows 16 to 159 of
    // 512 pixels each give 144 * 512 = 73728 bytes, so two regions can be compared with a plain
    // ==.
    Region region;
    for (int y = 16; y <= 159; ++y) {
        const auto row =
            pixels.subspan(static_cast<std::size_t>(y * platform::kScreenWidth + 120), 512);
        region.insert(region.end(), row.begin(), row.end());
    }
    return region;
}

// A script host that keeps the speech area as it stood whenever the program waited for
// a key without a time limit: once for each question of the ladder.
class AskedQuestions : public platform::ScriptHost {
  public:
    using ScriptHost::ScriptHost;
    // The area is saved before the frame is passed on, so shown_ holds what was last presented
    // when the next key is asked for.
    void present(const platform::FrameView& frame) override {
        shown_ = speechArea(frame.pixels);
        ScriptHost::present(frame);
    }
    std::optional<platform::Key> nextKey(std::optional<double> timeout) override {
        // Looks at the keyboard with a time limit, such as the two-second pause, are not questions
        // and must not be counted. The list therefore grows by one for each wait that can end only
        // with a key.
        if (!timeout) asked.push_back(shown_);
        return ScriptHost::nextKey(timeout);
    }
    std::vector<Region> asked;

  private:
    Region shown_;
};

// What is left of one run of quitDialogue, copied out so that it outlives the session and the
// host.
struct Ladder {
    std::vector<Region> asked;
    bool ended = false;
    engine::DialogueState state;
};

// Runs quitDialogue once with scripted keys. The seed fixes the random choices, so a failing run
// can be repeated from the seed in its message.
Ladder climb(const std::string& keys, double seed, const std::string& message = "CIAO") {
    AskedQuestions host(platform::parseKeyScript(keys).commands, {});
    engine::Session session(host, engine::Edition::B);
    session.state.userName = "Lia";
    session.state.message = message;
    session.random.seed(seed);
    Ladder ladder;
    try {
        quitDialogue(session);
    } catch (const EndRequested&) {
        ladder.ended = true;
        EXPECT_EQ(session.display.mode(), screen::ScreenMode::FourColour320);
        EXPECT_EQ(std::set<std::uint8_t>(session.display.frame().pixels.begin(),
                                         session.display.frame().pixels.end()),
                  std::set<std::uint8_t>{0});
    }
    ladder.asked = host.asked;
    ladder.state = session.state;
    return ladder;
}

// Draws a text the way the dialogue speaks it and returns its pixels, so that a question seen on
// the screen can be recognised by comparing regions. The screen is redrawn first to give the
// bubbles the same background.
Region spoken(const std::string& text) {
    platform::ScriptHost host({}, {});
    engine::Session session(host, engine::Edition::B);
    engine::redrawScreen(session);
    session.state.message = text;
    engine::sayInBubbles(session);
    return speechArea(session.display.frame().pixels);
}

// One more yes than the longest ladder allows, so a ladder that failed to stop after six would ask
// a seventh question and be caught by the upper limit.
const std::string kSevenYeses = "key s\nkey s\nkey s\nkey s\nkey s\nkey s\nkey s\n";

TEST(QuitDialogue, TwoToSixYesesEndTheProgramAndThePleasNeverRepeat) {
    std::vector<Region> pleas;
    for (int p = 0; p <= 10; ++p) pleas.push_back(spoken(pleaText(p, "Lia")));
    const Region question = spoken(std::string("Vuoi smettere? (S/N)"_cp));
    std::set<std::size_t> counts;
    for (int seed = 0; seed < 100; ++seed) {
        const Ladder ladder = climb(kSevenYeses, seed);
        ASSERT_TRUE(ladder.ended) << seed;
        const std::size_t yeses = ladder.asked.size();
        EXPECT_GE(yeses, 2u) << seed;
        EXPECT_LE(yeses, 6u) << seed;
        counts.insert(yeses);
        EXPECT_EQ(ladder.asked[0], question) << seed;
        // Starting from 0 also forbids plea 0 as the first plea after the opening question. From
        // then on each plea is compared with the one just before it, so a plea may come back later
        // in the same ladder.
        int previous = 0;
        for (std::size_t i = 1; i < yeses; ++i) {
            const auto found = std::find(pleas.begin(), pleas.end(), ladder.asked[i]);
            ASSERT_NE(found, pleas.end()) << "seed " << seed << ", question " << i;
            const int plea = static_cast<int>(found - pleas.begin());
            EXPECT_NE(plea, previous) << "seed " << seed << ", question " << i;
            previous = plea;
        }
    }
    // Guards against a ladder of fixed length: the hundred seeds must give at least three
    // different numbers of yeses.
    EXPECT_GE(counts.size(), 3u);
}

TEST(QuitDialogue, ANoAtAnyStepKeepsTheDialogue) {
    for (const char* keys :
         {"key n\n", "key s\nkey n\n", "key s\nkey N\n", "key g\n", "key x\nkey n\n"}) {
        // The added "z" ends the pause that follows the decision to stay. The "g" alone also keeps
        // the dialogue, since it leaves no yes behind.
        const Ladder ladder = climb(std::string(keys) + "key z\n", 1);
        EXPECT_FALSE(ladder.ended) << keys;
        EXPECT_EQ(ladder.state.message, "") << keys;
        EXPECT_EQ(ladder.state.faceExpression, 0) << keys;
    }
}

TEST(QuitDialogue, StayingShowsThePauseAndLeavesTheKeyQueued) {
    AskedQuestions host(platform::parseKeyScript("key n\nkey z\n").commands, {});
    engine::Session session(host, engine::Edition::B);
    quitDialogue(session);
    EXPECT_EQ(testing::textAt(testing::pictureOf(session.display), 23, 6, 22),
              "    PREMI UN TASTO    ");
    // A time limit of zero returns only a key that is already queued, so this shows that the pause
    // noticed the "z" without taking it.
    EXPECT_EQ(host.nextKey(0), platform::Key::ofCharacter('z'));
}

// The pause after "Ah, meno male!" lasts two seconds, or less when a key is pressed.
TEST(QuitDialogue, StayingWaitsTwoSecondsUnlessAKeyIsPressed) {
    auto elapsed = [](const std::string& keys) {
        AskedQuestions host(platform::parseKeyScript(keys).commands, {});
        engine::Session session(host, engine::Edition::B);
        quitDialogue(session);
        return host.elapsedSeconds();
    };
    // The two runs differ only in the "z", so the subtraction cancels the time they share for
    // drawing and speaking and leaves the pause alone.
    EXPECT_DOUBLE_EQ(elapsed("key n\n") - elapsed("key n\nkey z\n"), 2.0);
}

// The word in the message is enough: the key script is empty and no question is recorded before
// the end.
TEST(QuitDialogue, FinisEndsAtOnce) {
    const Ladder ladder = climb("", 3, "finis");
    EXPECT_TRUE(ladder.ended);
    EXPECT_TRUE(ladder.asked.empty());
}

TEST(QuitDialogue, PleasNameTheUserWhereTheyShould) {
    EXPECT_EQ(pleaText(0, "Lia"),
              "Lia, io, invece ho ancora voglia di parlare con te. Vuoi davvero smettere?(S/N)");
    EXPECT_EQ(pleaText(7, "Lia"), "Lia, MI VUOI SPEGNERE? (S/N)");
    // This plea has no place for the name, so the one passed in does not appear.
    EXPECT_EQ(pleaText(10, "Lia"), "NON VUOI PROPRIO PIU' PARLARE CON ME? SICURO? (S/N)");
}

}  // namespace
}  // namespace dumo::control

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/opening.h"
#include "control/user_name.h"

#include <gtest/gtest.h>

#include "control/key_routines.h"
#include "platform/cp437.h"
#include "support/test_session.h"

namespace dumo::control {
namespace {

// Only the first character may change: "mARIO" keeps its other capitals, and a digit in front does
// not pass the capital on to the letter after it.
TEST(CapitaliseFirstLetter, FollowsTheEditionsCaseConversion) {
    struct Case {
        engine::Edition edition;
        std::string typed;
        std::string confirmed;
    };
    const Case cases[] = {
        {engine::Edition::B, "mario", "Mario"},
        {engine::Edition::B, "MARIO", "MARIO"},
        {engine::Edition::B, "mARIO", "MARIO"},
        {engine::Edition::B, "1mario", "1mario"},
        {engine::Edition::B, std::string("èlia"_cp), "\xD4lia"},  // the capital of code page 850
        {engine::Edition::A, std::string("èlia"_cp), std::string("èlia"_cp)},
        {engine::Edition::A, "luca", "Luca"},
    };
    for (const Case& c : cases) {
        testing::TestSession t("", c.edition);
        t.state().userName = c.typed;
        capitaliseFirstLetter(t.session);
        EXPECT_EQ(t.state().userName, c.confirmed) << c.typed;
    }
}

TEST(CheckAge, AcceptedAgesStayAsTyped) {
    // 3 and 99 are the smallest and largest ages tried here, and both are accepted. The session
    // has no script, so an age that was asked for again would find no line to read.
    for (const float age : {3.0f, 7.5f, 99.0f}) {
        testing::TestSession t;
        t.state().age = age;
        checkAge(t.session);
        EXPECT_EQ(t.state().age, age);
        EXPECT_EQ(t.host.beeps(), 0);
    }
}

TEST(CheckAge, AsksUntilTheAgeFitsWithABeepEachTime) {
    testing::TestSession t("line 120\nline 1\nline 8.5\n");
    t.state().age = 2.9f;
    checkAge(t.session);
    EXPECT_EQ(t.state().age, 8.5f);
    // The starting age counts as well: 2.9, 120 and 1 are each refused with one beep, then 8.5 is
    // taken silently.
    EXPECT_EQ(t.host.beeps(), 3);
}

// The "x" is passed over as no answer, and the capital "N" counts like a small one.
TEST(AskYesNo, KeysTypedBeforeTheQuestionAnswerIt) {
    testing::TestSession t("key x\nkey N\n");
    t.session.peekKey();  // "x" is typed and waits in the queue
    askYesNo(t.session);
    EXPECT_EQ(t.state().yesNoAnswer, engine::YesNoAnswer::No);
}

TEST(AskYesNo, SmallGSkipsAndLeavesTheAnswerOnlyWhenItWasAlreadyTyped) {
    testing::TestSession queued("key g\n");
    queued.state().yesNoAnswer = engine::YesNoAnswer::No;
    // The peek moves the "g" into the queue, so askYesNo finds it on its first look and the
    // earlier No survives. Without this line the case would be the same as the waited one below.
    queued.session.peekKey();
    askYesNo(queued.session);
    EXPECT_EQ(queued.state().skipOpening, 1);
    EXPECT_EQ(queued.state().yesNoAnswer, engine::YesNoAnswer::No);

    // Waited for, the "g" comes after an empty look at the keyboard, which clears the answer.
    testing::TestSession waited("key g\n");
    waited.state().yesNoAnswer = engine::YesNoAnswer::No;
    askYesNo(waited.session);
    EXPECT_EQ(waited.state().skipOpening, 1);
    EXPECT_EQ(waited.state().yesNoAnswer, engine::YesNoAnswer::None);
}

// Only the small "g" skips at a yes/no question, unlike waitForKey, which takes the capital too.
// The three keys before "s" neither answer nor end the wait.
TEST(AskYesNo, BigGAndOtherKeysAreIgnored) {
    testing::TestSession t("key G\nkey Enter\nkey F7\nkey s\n");
    askYesNo(t.session);
    EXPECT_EQ(t.state().yesNoAnswer, engine::YesNoAnswer::Yes);
    EXPECT_EQ(t.state().skipOpening, 0);
}

TEST(WaitForKey, DropsKeysTypedBeforeAndAnyKeyEndsIt) {
    testing::TestSession t("key g\nkey F7\nkey z\n");
    t.session.peekKey();  // the "g" was typed before the pause: it is dropped
    waitForKey(t.session);
    EXPECT_EQ(t.state().skipOpening, 0);
    // With a time limit of zero the host gives only a key that is already waiting. Nothing is, so
    // waitForKey took the F7 itself and did not read ahead to the "z", which the last check then
    // fetches.
    EXPECT_EQ(t.host.nextKey(0), std::nullopt);
    EXPECT_EQ(t.host.beeps(), 1);
    EXPECT_EQ(t.host.nextKey(std::nullopt), platform::Key::ofCharacter('z'));
}

TEST(WaitForKey, CapitalGSkipsToo) {
    testing::TestSession t("key G\n");
    waitForKey(t.session);
    EXPECT_EQ(t.state().skipOpening, 1);
}

// The first pause brings the "s" into the queue and leaves it there. The second, with a time
// limit, finds it waiting, and askYesNo can still read it as the answer.
TEST(PauseForKey, TheKeyStaysQueued) {
    testing::TestSession t("key s\n");
    pauseForKey(t.session);
    pauseForKey(t.session, 2);
    askYesNo(t.session);
    EXPECT_EQ(t.state().yesNoAnswer, engine::YesNoAnswer::Yes);
}

}  // namespace
}  // namespace dumo::control

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/turn_bookkeeping.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/named_codes.h"

namespace dumo::engine {

namespace {

// Plays a run of analysed topics through the bookkeeping of the turn, as the loop does.
std::vector<Topic> dispatched(const std::vector<Topic>& analysed) {
    DialogueState st;
    std::vector<Topic> out;
    for (const Topic topic : analysed) {
        // The code is set anew each turn because recordDispatchedTopic puts it back to None at the
        // end of the turn before.
        st.topicCode = topic;
        breakTopicStreak(st);
        // Read between the two calls: breakTopicStreak may already have changed the code, and
        // recordDispatchedTopic is about to clear it.
        out.push_back(st.topicCode);
        recordDispatchedTopic(st);
        EXPECT_EQ(st.topicCode, Topic::None) << "every turn's analysis starts from None";
    }
    return out;
}

}  // namespace

constexpr Topic animals = Topic::Animals;
constexpr Topic none = Topic::None;

TEST(TopicStreak, EveryThirdEqualTopicBecomesGeneral) {
    // The third turn matches the two before it and becomes None. That None is what gets recorded,
    // so the fourth and fifth find no pair of equals behind them, and the sixth is the next to be
    // replaced.
    EXPECT_EQ(dispatched({animals, animals, animals, animals, animals, animals, animals}),
              (std::vector{animals, animals, none, animals, animals, none, animals}));
}

TEST(TopicStreak, QuestionsNeverGoThroughTheRule) {
    const Topic q = Topic::Question;
    EXPECT_EQ(dispatched({q, q, q, q}), (std::vector{q, q, q, q}));
}

TEST(TopicStreak, FirstTwoTurnsCannotFormAStreak) {
    // topicBeforePrevious starts as a question, previousTopic as no topic code at all.
    EXPECT_EQ(dispatched({none, none}), (std::vector{none, none}));
    // Here a third None replaced by None reads the same, so the next run uses Repetition to make
    // the replacement visible.
    EXPECT_EQ(dispatched({none, none, none}), (std::vector{none, none, none}));
    const Topic again = Topic::Repetition, mine = Topic::Possessive;
    EXPECT_EQ(dispatched({again, again, again, mine, again}),
              (std::vector{again, again, none, mine, again}));
}

TEST(TurnBookkeeping, TheTopicAsDispatchedBecomesThePreviousOne) {
    // Three different topics show the order of the shift: Possessive moves back one place, Animals
    // takes its place and SwearWord drops out.
    DialogueState st;
    st.previousTopic = Topic::Possessive;
    st.topicBeforePrevious = Topic::SwearWord;
    st.topicCode = Topic::Animals;
    recordDispatchedTopic(st);
    EXPECT_EQ(st.previousTopic, Topic::Animals);
    EXPECT_EQ(st.topicBeforePrevious, Topic::Possessive);
    EXPECT_EQ(st.topicCode, Topic::None);
}

}  // namespace dumo::engine

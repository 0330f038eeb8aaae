#include "engine/turn_bookkeeping.h"

#include <gtest/gtest.h>

#include <vector>

namespace dumo::engine {

namespace {

// Plays a run of analysed topics through the bookkeeping of the turn, as the loop does.
std::vector<int> dispatched(const std::vector<int>& analysed) {
    DialogueState st;
    std::vector<int> out;
    for (const int topic : analysed) {
        st.topicCode = topic;
        breakTopicStreak(st);
        out.push_back(st.topicCode);
        recordDispatchedTopic(st);
        EXPECT_EQ(st.topicCode, kNoTopic) << "every turn's analysis starts from 30";
    }
    return out;
}

}  // namespace

TEST(TopicStreak, EveryThirdEqualTopicBecomesGeneral) {
    EXPECT_EQ(dispatched({6, 6, 6, 6, 6, 6, 6}), (std::vector<int>{6, 6, 30, 6, 6, 30, 6}));
}

TEST(TopicStreak, QuestionsNeverGoThroughTheRule) {
    EXPECT_EQ(dispatched({0, 0, 0, 0}), (std::vector<int>{0, 0, 0, 0}));
}

TEST(TopicStreak, FirstTwoTurnsCannotFormAStreak) {
    // topicBeforePrevious starts at 0, previousTopic at 777.
    EXPECT_EQ(dispatched({30, 30}), (std::vector<int>{30, 30}));
    EXPECT_EQ(dispatched({30, 30, 30}), (std::vector<int>{30, 30, 30}));
    EXPECT_EQ(dispatched({11, 11, 11, 4, 11}), (std::vector<int>{11, 11, 30, 4, 11}));
}

TEST(TurnBookkeeping, TheTopicAsDispatchedBecomesThePreviousOne) {
    DialogueState st;
    st.previousTopic = 4;
    st.topicBeforePrevious = 9;
    st.topicCode = 6;
    recordDispatchedTopic(st);
    EXPECT_EQ(st.previousTopic, 6);
    EXPECT_EQ(st.topicBeforePrevious, 4);
    EXPECT_EQ(st.topicCode, kNoTopic);
}

}  // namespace dumo::engine

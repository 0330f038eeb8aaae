/*
 * Runs topic lists through breakTopicStreak on one DialogueState and compares the topics that come
 * out, each of which enters the history that later turns are judged by.
 */
#include "app/dialogue_loop.h"

#include <gtest/gtest.h>

namespace dumo::app {

// Feeds a run of analysed topics through the streak rule and the end-of-turn bookkeeping.
std::vector<int> dispatched(const std::vector<int>& analysed) {
    engine::DialogueState st;
    std::vector<int> out;
    for (const int topic : analysed) {
        st.topicCode = topic;
        if (st.topicCode > 0) breakTopicStreak(st);
        out.push_back(st.topicCode);
        // The older slot is filled first, because the next line overwrites previousTopic.
        st.topicBeforePrevious = st.previousTopic;
        st.previousTopic = st.topicCode;
        st.topicCode = engine::kNoTopic;
    }
    return out;
}

TEST(TopicStreak, EveryThirdEqualTopicBecomesGeneral) {
    // The 30 put in at the third turn enters the history, so turns four and five pass and turn six
    // is replaced again.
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

}  // namespace dumo::app

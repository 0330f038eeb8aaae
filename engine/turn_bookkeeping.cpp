#include "engine/turn_bookkeeping.h"

namespace dumo::engine {

void breakTopicStreak(DialogueState& st) {
    if (st.topicCode <= 0) return;
    if (st.topicCode == st.previousTopic && st.topicCode == st.topicBeforePrevious) {
        st.topicCode = kNoTopic;
    }
}

void recordDispatchedTopic(DialogueState& st) {
    st.topicBeforePrevious = st.previousTopic;
    st.previousTopic = st.topicCode;
    st.topicCode = kNoTopic;
}

}  // namespace dumo::engine

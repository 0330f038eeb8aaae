// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/turn_bookkeeping.h"

namespace dumo::engine {

// Shifts a two-topic history each turn, so A, A, A is dispatched as A, A, None; a fourth A passes,
// because None was recorded before it.
void breakTopicStreak(DialogueState& st) {
    if (st.topicCode == Topic::Question) return;
    if (st.topicCode == st.previousTopic && st.topicCode == st.topicBeforePrevious) {
        st.topicCode = Topic::None;
    }
}

void recordDispatchedTopic(DialogueState& st) {
    st.topicBeforePrevious = st.previousTopic;
    st.previousTopic = st.topicCode;
    st.topicCode = Topic::None;
}

}  // namespace dumo::engine

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every turn does to the topic codes around its reply: the dialogue loop runs it, and
// so do the tests and the benchmarks that play turns without the loop.
#pragma once

#include "engine/dialogue_state.h"

namespace dumo::engine {

// Both inline: a handful of moves each, cheaper than the calls.

// After the analysis: a third equal topic in a row becomes Topic::None, the general replies.
// Questions never go through the rule.
inline void breakTopicStreak(DialogueState& st) {
    if (st.topicCode == Topic::Question) return;
    if (st.topicCode == st.previousTopic && st.topicCode == st.topicBeforePrevious) {
        st.topicCode = Topic::None;
    }
}
// After the reply: the topic as dispatched becomes the previous one, and the turn's topic
// goes back to Topic::None for the next analysis.
inline void recordDispatchedTopic(DialogueState& st) {
    st.topicBeforePrevious = st.previousTopic;
    st.previousTopic = st.topicCode;
    st.topicCode = Topic::None;
}

}  // namespace dumo::engine

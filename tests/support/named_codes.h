// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the tests print the named codes of the dialogue: by their number, as the trace does.
#pragma once

#include <ostream>

#include "engine/dialogue_state.h"

namespace dumo::engine {

inline void PrintTo(Topic topic, std::ostream* os) {
    *os << "topic " << topicNumber(topic);
}

inline void PrintTo(YesNoAnswer answer, std::ostream* os) {
    *os << (answer == YesNoAnswer::Yes ? "yes" : answer == YesNoAnswer::No ? "no" : "none");
}

// The variant last given for a topic.
inline int& lastVariantOf(DialogueState& state, Topic topic) {
    return state.lastVariant.at(topicIndex(topic));
}

}  // namespace dumo::engine

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every turn does to the topic codes around its reply: the dialogue loop runs it, and
// so do the tests and the benchmarks that play turns without the loop.
#pragma once

#include "engine/dialogue_state.h"

namespace dumo::engine {

// After the analysis: a third equal topic in a row becomes Topic::None, the general replies.
// Questions never go through the rule.
void breakTopicStreak(DialogueState& state);
// After the reply: the topic as dispatched becomes the previous one, and the turn's topic
// goes back to Topic::None for the next analysis.
void recordDispatchedTopic(DialogueState& state);

}  // namespace dumo::engine

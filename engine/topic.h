// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The topic codes: what the analysis makes of a message and what the dispatcher answers.
// The number of each code is what the trace prints and what indexes lastVariant.
#pragma once

#include <cstddef>

namespace dumo::engine {

enum class Topic : int {
    Question = 0,      // the message ends with "?"
    Exclamation = 1,   // the message ends with "!"
    RandomTyping = 2,  // letters that make no sense
    Parents = 3,
    Possessive = 4,  // mio, tuo, mia, tua, mie, tue
    Relatives = 5,
    Animals = 6,
    Home = 7,
    School = 8,
    SwearWord = 9,
    Numbers = 10,     // digits in the message
    Repetition = 11,  // the previous message typed again
    Friends = 12,
    AboutMe = 13,      // the character itself: you, the computer, its name
    ArticleWord = 14,  // an article before a word
    Machines = 15,     // machines, appliances and toys
    YesNo = 16,        // a short yes or no
    Violence = 17,
    Verb = 18,  // verbs of activity
    None = 30,  // no topic: the general replies
};

// Topic codes run from 0 to this one.
inline constexpr Topic kLastTopic = Topic::None;
// No topic code: previousTopic before the first turn, so that no streak forms too early.
inline constexpr Topic kNoPreviousTopic = Topic{777};

constexpr int topicNumber(Topic topic) {
    return static_cast<int>(topic);
}
// The place of a topic code in a table indexed by code, 0..kLastTopic.
constexpr std::size_t topicIndex(Topic topic) {
    return static_cast<std::size_t>(topic);
}

}  // namespace dumo::engine

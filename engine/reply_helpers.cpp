// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/reply_helpers.h"

#include <string_view>

namespace dumo::engine {

namespace {
// Drops whole words from the front while `text` is longer than `limit` and holds a blank.
// True when at least one word was dropped.
bool dropLeadingWords(std::string_view& text, std::size_t limit) {
    if (text.size() <= limit) return false;
    // The words go one by one, so the cut falls after the first blank that leaves at most
    // `limit` bytes, or after the last blank when none does: one search, not one a word.
    const std::size_t shortEnough = text.size() - 1 - limit;
    std::size_t blank = text.find(' ', shortEnough);
    if (blank == std::string_view::npos) blank = text.rfind(' ', shortEnough);
    if (blank == std::string_view::npos) return false;
    text.remove_prefix(blank + 1);
    return true;
}
}  // namespace

void avoidRepeat(Session& session) {
    auto& st = session.state;
    int& last = st.lastVariant.at(topicIndex(st.topicCode));
    if (st.variantNumber == last) --st.variantNumber;
    if (st.variantNumber < 1) st.variantNumber = session.random.below(3);
    last = st.variantNumber;
}

void drawVariant(Session& session, int spread, int offset) {
    session.state.variantNumber = session.random.below(spread) + offset;
    avoidRepeat(session);
}

TailEcho messageTail(std::string_view message) {
    TailEcho tail{message};
    // Each drop capitalises what is left, but only the last remainder keeps its first
    // character: an earlier one is either dropped with its word or a blank.
    tail.capitalised = dropLeadingWords(tail.text, 14);
    return tail;
}

std::string_view lastWords(std::string_view message) {
    while (!message.empty() && message.back() == ' ') message.remove_suffix(1);
    dropLeadingWords(message, 7);
    return message;
}

}  // namespace dumo::engine

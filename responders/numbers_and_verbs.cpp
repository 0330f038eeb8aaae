// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "responders/numbers_and_verbs.h"

#include <string>

#include "engine/keyword_table.h"

namespace dumo::responders {

namespace {
// The number a reply names. The table holds the digits 1, 3, 5, 7, 9, 0 and 2 only: when
// none of them matched, the scan stopped at its end marker and the message's own first
// digit (a 4, 6 or 8) is named instead of the marker.
std::string_view numberNamed(const engine::DialogueState& st) {
    if (!engine::isKeywordEndMarker(st.matchedFragment, st.keywordTopic)) return st.matchedFragment;
    const auto digit = st.message.find_first_of("0123456789");
    return digit != std::string::npos ? std::string_view(st.message).substr(digit, 1)
                                      : st.matchedFragment;
}
}  // namespace

void replyNumbers(engine::Session& session) {
    auto& st = session.state;
    engine::drawVariant(session, 10);
    st.faceExpression = session.random.below(3) + 4;
    replyFromTable(session, kNumbersReplies, {numberNamed(st)});
}

void replyVerb(engine::Session& session) {
    auto& st = session.state;
    std::string& verb = session.phraseDraft;
    verb.clear();
    engine::appendInUpperCase(session.edition, verb, st.matchedFragment);
    verb += "ARE ";
    st.faceExpression = 3;
    engine::drawVariant(session, 11);
    replyFromTable(session, kVerbReplies, {verb});
}

}  // namespace dumo::responders

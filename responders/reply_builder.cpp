// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "responders/reply_builder.h"

#include <algorithm>

#include "engine/reply_helpers.h"

namespace dumo::responders {

void drawQuotingVariant(engine::Session& session, const std::string& phrase, int spread,
                        int againSpread) {
    auto& st = session.state;
    const bool quotedBefore = st.wordMemory.find(phrase) != std::string::npos;
    st.variantNumber = session.random.below(spread);
    if (quotedBefore) st.variantNumber = session.random.below(againSpread) + 4;
    engine::avoidRepeat(session);
    if (!quotedBefore) {
        st.wordMemory += ' ';
        st.wordMemory += phrase;
    }
}

std::string buildReply(engine::Session& session, const Row& row, Phrases phrases) {
    auto& st = session.state;
    std::string out;
    for (const Part& part : row.pieces()) {
        switch (part.piece) {
            case Text:
                out += part.text;
                break;
            case UserName:
                out += st.userName;
                break;
            case UpperUserName:
                out += session.upper(st.userName);
                break;
            case Message:
                out += st.message;
                break;
            case UpperMessage:
                out += session.upper(st.message);
                break;
            case MessageTail:
                engine::takeMessageTail(session);
                out += st.messageTail;
                break;
            case UpperMessageTail:
                engine::takeMessageTail(session);
                out += session.upper(st.messageTail);
                break;
            case LastWordUpper:
                engine::takeLastWordUpper(session);
                out += st.lastWordUpper;
                break;
            case MatchedFragment:
                out += st.matchedFragment;
                break;
            case Reply:
                out += st.reply;
                break;
            case Phrase:
                out += phrases.phrase;
                break;
            case FullPhrase:
                out += phrases.fullPhrase;
                break;
        }
    }
    return out;
}

void replyFromTable(engine::Session& session, std::span<const Row> table, Phrases phrases) {
    const auto variant = static_cast<std::size_t>(std::max(session.state.variantNumber, 0));
    const Row& row = table[std::min(variant, table.size() - 1)];
    session.state.reply = buildReply(session, row, phrases);
}

}  // namespace dumo::responders

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "responders/general_replies.h"

#include <string>

#include "engine/text_search.h"
#include "responders/shape_replies.h"

namespace dumo::responders {

namespace {
constexpr std::size_t kLongMessage = 70;   // longer than this is long
constexpr std::size_t kShortMessage = 10;  // shorter than this is short

void replyComposite(engine::Session& session) {
    auto& st = session.state;
    engine::drawVariant(session, 15);
    replyFromTable(session, kCompositeFirstPieces);
    st.variantNumber = session.random.below(16);
    st.faceExpression = 2;
    replyFromTable(session, kCompositeSecondPieces);
    st.variantNumber = session.random.below(13);
    if (st.variantNumber == 0) replyFromRow(session, kCompositeLastChance);
}

// Where the article's leading blank stands in `padded` (from 0); it always holds the
// fragment, since the scan found it in the same text without the final blank.
std::size_t articlePosition(std::string_view padded, std::string_view fragment) {
    const auto p = engine::findText(padded, fragment);
    return p == std::string_view::npos ? 0 : p;
}
}  // namespace

void replyGeneral(engine::Session& session) {
    auto& st = session.state;
    session.seedFromClock();
    const int r = session.random.below(100);
    const std::size_t length = st.message.size();
    if (length > kLongMessage && r < 70) {
        replyLong(session);
    } else if (length < kShortMessage && r < 70) {
        replyShort(session);
    } else if (r > 95) {
        replyNotUnderstood(session);
    } else if (r < 26) {
        replyAcknowledge(session);
    } else {
        replyComposite(session);
    }
}

void replyAcknowledge(engine::Session& session) {
    auto& st = session.state;
    st.faceExpression = 2;
    engine::drawVariant(session, 12);
    replyFromTable(session, kAcknowledgeFirstPieces);
    engine::drawVariant(session, 33);
    replyFromTable(session, kAcknowledgeSecondPieces);
}

void replyArticleWord(engine::Session& session) {
    auto& st = session.state;
    // The message in upper case with a blank on each side; the phrases are views of it.
    std::string& text = session.phraseDraft;
    text.assign(1, ' ');
    engine::appendInUpperCase(session.edition, text, st.message);
    text += ' ';
    const std::string_view padded = text;
    const std::size_t length = padded.size();
    // Positions from 0: the fragment's blank at p, the article from p + 1. The phrase
    // ends at the first blank from 4 places after p, or 8 when more than 10 remain.
    const std::size_t p = articlePosition(padded, st.matchedFragment);
    const std::size_t start = length - (p + 1) <= 10 ? p + 4 : p + 8;
    std::size_t blank = padded.find(' ', start);
    if (blank == std::string_view::npos) blank = length - 1;
    const std::string_view shortPhrase = padded.substr(p + 1, blank - p);
    const std::string_view fullPhrase = padded.substr(p + 1, length - 2 - p);

    drawQuotingVariant(session, shortPhrase, 16, 6);
    replyFromTable(session, kArticleWordReplies, {shortPhrase, fullPhrase});
}

}  // namespace dumo::responders

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "responders/shape_replies.h"

#include <algorithm>

#include "responders/answers.h"

namespace dumo::responders {

namespace {
// Capital letters A-Z and "[", about one in five after a blank.
void addMadeUpLetters(engine::Session& session, int count) {
    auto& reply = session.state.reply;
    for (int i = 0; i < count; ++i) {
        if (session.random.next() * 10 > 8) reply += ' ';
        reply += static_cast<char>(session.random.below(27) + 'A');
    }
}
}  // namespace

void replyNotUnderstood(engine::Session& session) {
    auto& st = session.state;
    engine::drawVariant(session, 16);
    st.faceExpression = 3;
    // The row is built first because the made-up letters are appended to the reply it leaves.
    replyFromTable(session, kNotUnderstoodReplies);
    // Variants 13 to 15 share the last row, so the clamp brings them all to 13 and the letter
    // count matches the text shown.
    const int row = std::min(st.variantNumber, static_cast<int>(kNotUnderstoodReplies.size()) - 1);
    for (const MadeUpLetters& letters : kNotUnderstoodLetters) {
        if (letters.row != row) continue;
        // A spread of 0 skips the draw: row 13 adds exactly 50 letters, while row 10 adds 30 plus
        // 0 to 29, so 30 to 59.
        const int extra = letters.spread > 0 ? session.random.below(letters.spread) : 0;
        addMadeUpLetters(session, letters.least + extra);
    }
}

void replyShort(engine::Session& session) {
    auto& st = session.state;
    // This is a substring search, so "no" and "NO" match but so does a fragment such as "OS", and
    // an empty message matches at position 0.
    if (kYesNoPieces.find(st.message) != std::string_view::npos) {
        replyYesNo(session);
        return;
    }
    session.seedFromClock();
    engine::drawVariant(session, 11);
    st.faceExpression = st.variantNumber == static_cast<int>(kTiredOfTalkingRow) ? 1 : 3;
    replyFromTable(session, kShortReplies);
}

void replyLong(engine::Session& session) {
    auto& st = session.state;
    session.seedFromClock();
    st.faceExpression = 0;
    engine::drawVariant(session, 8);
    replyFromTable(session, kLongFirstPieces);
    // The second draw overwrites the variant that chose the first piece. Rows 0 and 10 have no
    // Reply, so they drop that piece.
    st.variantNumber = session.random.below(11);
    replyFromTable(session, kLongSecondPieces);
}

void replyRepetition(engine::Session& session) {
    auto& st = session.state;
    engine::drawVariant(session, 10);
    st.faceExpression = session.random.below(3) + 4;
    replyFromTable(session, kRepetitionReplies);
}

}  // namespace dumo::responders

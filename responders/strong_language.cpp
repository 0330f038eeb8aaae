// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "responders/strong_language.h"

namespace dumo::responders {

// Answers strongly worded messages by drawing a variant, setting the face and building the reply
// from a table; an exclamation draws its face from 4 to 6 after the variant, while the other two
// replies fix it at 1.
void replyExclamation(engine::Session& session) {
    engine::drawVariant(session, 12);
    session.state.faceExpression = session.random.below(3) + 4;
    replyFromTable(session, kExclamationReplies);
}

void replySwearWord(engine::Session& session) {
    engine::drawVariant(session, 10);
    session.state.faceExpression = 1;
    replyFromTable(session, kSwearWordReplies);
}

void replyViolence(engine::Session& session) {
    engine::drawVariant(session, 12);
    session.state.faceExpression = 1;
    replyFromTable(session, kViolenceReplies);
}

}  // namespace dumo::responders

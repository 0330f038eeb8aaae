// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "responders/questions.h"

#include <algorithm>

#include "control/key_routines.h"
#include "engine/big_letters.h"

namespace dumo::responders {

namespace {
constexpr int kPlainYesAnswer = 0;  // "sì" shows the face of expression 2

// Two times in three a familiar question gets its own line.
bool answeredAsFamiliar(engine::Session& session) {
    auto& st = session.state;
    for (const FamiliarQuestion& familiar : kFamiliarQuestions) {
        if (st.message.find(familiar.sought) == std::string::npos) continue;
        if (session.random.next() * 3 < 2) {
            st.reply = familiar.answer;
            return true;
        }
    }
    return false;
}

void giveFinalAnswer(engine::Session& session) {
    auto& st = session.state;
    session.seedFromClock(static_cast<double>(st.message.size()) + 1);
    engine::drawVariant(session, 14);
    st.faceExpression = session.random.below(3) + 4;
    if (st.variantNumber == kPlainYesAnswer) st.faceExpression = 2;
    replyFromTable(session, kFinalAnswers);
}
}  // namespace

void replyQuestion(engine::Session& session) {
    auto& st = session.state;
    if (answeredAsFamiliar(session)) return;
    st.reply = st.message;
    engine::toUpperInPlace(session.edition, st.message);
    st.message += "   ";
    // After a restatement the later stems are sought in what the big letters left of it:
    // its last line.
    for (const std::string_view stem : kQuestionStems) {
        if (st.message.find(stem) == std::string::npos) continue;
        session.seedFromClock();
        reformulateQuestion(session);
        engine::sayInBoxes(session);
        control::askYesNo(session);
        if (st.yesNoAnswer == engine::YesNoAnswer::No) {
            askQuestionBack(session);
            return;
        }
    }
    giveFinalAnswer(session);
}

void reformulateQuestion(engine::Session& session) {
    auto& st = session.state;
    engine::drawVariant(session, 5);
    st.faceExpression = 2;
    const auto variant = static_cast<std::size_t>(st.variantNumber);
    st.message =
        std::string(kRestatementPrefixes[std::min(variant, kRestatementPrefixes.size() - 1)]);
    st.message += session.upper(st.reply);
    st.message += kRestatementEnd;
}

void askQuestionBack(engine::Session& session) {
    engine::drawVariant(session, 5);
    session.state.faceExpression = 3;
    replyFromTable(session, kHandBackReplies);
}

}  // namespace dumo::responders

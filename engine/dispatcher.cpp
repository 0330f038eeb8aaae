// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/dispatcher.h"

#include <array>
#include <string>

#include "engine/big_letters.h"
#include "engine/spoken_text.h"
#include "engine/topic.h"
#include "engine/transcript.h"
#include "responders/answers.h"
#include "responders/general_replies.h"
#include "responders/numbers_and_verbs.h"
#include "responders/questions.h"
#include "responders/shape_replies.h"
#include "responders/strong_language.h"
#include "responders/topic_replies.h"

namespace dumo::engine {

namespace {

struct ResponderRow {
    Topic topic;
    Responder responder;
};

// One row a topic code from 0 up, in the order of the codes; every other code (None, and
// the numbers no step sets) gets the general replies.
//
// The responders also call one another as fallbacks, outside this table: the high draws
// of replyAboutMe (answers) go to replyGeneral, which hands long, short and now and then
// any message to the shape replies (replyLong, replyShort, replyNotUnderstood), and
// replyShort hands a bare yes or no back to the answers (replyYesNo). No call goes round.
constexpr std::array kResponders = {
    ResponderRow{Topic::Question, responders::replyQuestion},
    ResponderRow{Topic::Exclamation, responders::replyExclamation},
    ResponderRow{Topic::RandomTyping, responders::replyNotUnderstood},
    ResponderRow{Topic::Parents, responders::replyParents},
    ResponderRow{Topic::Possessive, responders::replyPossessive},
    ResponderRow{Topic::Relatives, responders::replyRelatives},
    ResponderRow{Topic::Animals, responders::replyAnimals},
    ResponderRow{Topic::Home, responders::replyHome},
    ResponderRow{Topic::School, responders::replySchool},
    ResponderRow{Topic::SwearWord, responders::replySwearWord},
    ResponderRow{Topic::Numbers, responders::replyNumbers},
    ResponderRow{Topic::Repetition, responders::replyRepetition},
    ResponderRow{Topic::Friends, responders::replyFriends},
    ResponderRow{Topic::AboutMe, responders::replyAboutMe},
    ResponderRow{Topic::ArticleWord, responders::replyArticleWord},
    ResponderRow{Topic::Machines, responders::replyMachines},
    ResponderRow{Topic::YesNo, responders::replyYesNo},
    ResponderRow{Topic::Violence, responders::replyViolence},
    ResponderRow{Topic::Verb, responders::replyVerb},
};

// The row of code n stands at place n, so that a code finds its responder by its number.
constexpr bool rowsFollowTheCodes() {
    for (std::size_t i = 0; i < kResponders.size(); ++i) {
        if (topicIndex(kResponders[i].topic) != i) return false;
    }
    return true;
}
static_assert(rowsFollowTheCodes(), "a responder row out of the order of its topic code");

}  // namespace

Responder responderFor(Topic topic) {
    const std::size_t i = topicIndex(topic);
    return i < kResponders.size() ? kResponders[i].responder : responders::replyGeneral;
}

namespace {
// The responder, then the reply capitalised and added to the transcript.
void replyAndRecord(Session& session) {
    auto& st = session.state;
    responderFor(st.topicCode)(session);
    if (!st.reply.empty())
        st.reply[0] =
            static_cast<char>(toUpper(session.edition, static_cast<unsigned char>(st.reply[0])));
    appendReply(st.transcript, st.reply);
}

// The same for a session whose replies are observed: the record holds the message as the
// responder saw it.
[[gnu::noinline]] void replyAndReport(Session& session) {
    auto& st = session.state;
    std::string seen = st.message;
    replyAndRecord(session);
    session.onReply({session.turn, session.analysedTopic, st.topicCode,
                     std::string(st.matchedFragment), st.faceExpression, std::move(seen), st.reply,
                     session.host.voiceOn() ? spokenText(st.reply) : std::string()});
}
}  // namespace

void composeReply(Session& session) {
    session.seedFromClock();
    if (session.onReply) {
        replyAndReport(session);
    } else {
        replyAndRecord(session);
    }
}

void dispatchReply(Session& session) {
    composeReply(session);
    sayReply(session);
}

}  // namespace dumo::engine

#include "engine/dispatcher.h"

#include <array>
#include <string>

#include "engine/speech.h"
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
using Responder = void (*)(Session&);

// By topic code 0..18; every other code gets the general replies.
constexpr std::array<Responder, 19> kResponders = {
    responders::replyQuestion,  responders::replyExclamation, responders::replyNotUnderstood,
    responders::replyParents,   responders::replyPossessive,  responders::replyRelatives,
    responders::replyAnimals,   responders::replyHome,        responders::replySchool,
    responders::replySwearWord, responders::replyNumbers,     responders::replyRepetition,
    responders::replyFriends,   responders::replyAboutMe,     responders::replyArticleWord,
    responders::replyMachines,  responders::replyYesNo,       responders::replyViolence,
    responders::replyVerb,
};

Responder responderFor(int topicCode) {
    if (topicCode >= 0 && topicCode < static_cast<int>(kResponders.size()))
        return kResponders[static_cast<std::size_t>(topicCode)];
    return responders::replyGeneral;
}
}  // namespace

void composeReply(Session& session) {
    auto& st = session.state;
    session.seedFromClock();
    std::string seen;
    if (session.onReply) seen = st.message;
    responderFor(st.topicCode)(session);
    st.reply = capitaliseFirst(session.edition, st.reply);
    appendReply(st.transcript, st.reply);
    if (session.onReply) {
        session.onReply({session.turn, session.analysedTopic, st.topicCode, st.matchedFragment,
                         st.faceExpression, std::move(seen), st.reply});
    }
}

void dispatchReply(Session& session) {
    composeReply(session);
    sayReply(session);
}

}  // namespace dumo::engine

#include "engine/dispatcher.h"

#include "engine/speech.h"
#include "engine/transcript.h"

namespace dumo::engine {

void dispatchReply(Session& session) {
    auto& st = session.state;
    session.seedFromClock();
    st.reply = capitaliseFirst(session.edition, st.reply);
    appendReply(st.transcript, st.reply);
    if (session.onReply) {
        session.onReply({session.turn, session.analysedTopic, st.topicCode, st.matchedFragment,
                         st.faceExpression, st.message, st.reply});
    }
    sayReply(session);
}

}  // namespace dumo::engine

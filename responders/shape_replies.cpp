#include "responders/shape_replies.h"

#include <algorithm>

#include "engine/reply_helpers.h"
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
    st.variantNumber = session.random.below(16);
    engine::avoidRepeat(session);
    st.faceExpression = 3;
    replyFromTable(session, kNotUnderstoodReplies);
    const int row = std::min(st.variantNumber, static_cast<int>(kNotUnderstoodReplies.size()) - 1);
    for (const MadeUpLetters& letters : kNotUnderstoodLetters) {
        if (letters.row != row) continue;
        const int extra = letters.spread > 0 ? session.random.below(letters.spread) : 0;
        addMadeUpLetters(session, letters.least + extra);
    }
}

void replyShort(engine::Session& session) {
    auto& st = session.state;
    if (kYesNoPieces.find(st.message) != std::string_view::npos) {
        replyYesNo(session);
        return;
    }
    session.seedFromClock();
    st.variantNumber = session.random.below(11);
    engine::avoidRepeat(session);
    st.faceExpression = st.variantNumber == static_cast<int>(kTiredOfTalkingRow) ? 1 : 3;
    replyFromTable(session, kShortReplies);
}

void replyLong(engine::Session& session) {
    auto& st = session.state;
    session.seedFromClock();
    st.faceExpression = 0;
    st.variantNumber = session.random.below(8);
    engine::avoidRepeat(session);
    replyFromTable(session, kLongFirstPieces);
    st.variantNumber = session.random.below(11);
    replyFromTable(session, kLongSecondPieces);
}

void replyRepetition(engine::Session& session) {
    auto& st = session.state;
    st.variantNumber = session.random.below(10);
    engine::avoidRepeat(session);
    st.faceExpression = session.random.below(3) + 4;
    replyFromTable(session, kRepetitionReplies);
}

}  // namespace dumo::responders

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dialogue_loop.h"

#include "control/function_key_handlers.h"
#include "control/opening.h"
#include "engine/big_letters.h"
#include "engine/dispatcher.h"
#include "engine/intake.h"
#include "engine/transcript.h"
#include "engine/turn_bookkeeping.h"
#include "screen/title.h"

namespace dumo::app {

void runTurn(engine::Session& session) {
    auto& st = session.state;
    // A function key typed during the line is served inside readUserLine, which then
    // drops the line with a beep and reads another: the line here is never empty.
    engine::readUserLine(session);
    engine::analyseMessage(session);
    ++session.turn;
    session.analysedTopic = st.topicCode;
    engine::breakTopicStreak(st);
    engine::redrawScreen(session);
    engine::dispatchReply(session);
    engine::recordDispatchedTopic(st);
}

void runDialogue(engine::Session& session) {
    auto& st = session.state;
    // A fresh session starts as the dialogue does (no previous topic, userName "AMICO",
    // faceScale 8: DialogueState's defaults). The sound stays in background mode: the
    // program plays no melody.
    screen::drawTitle(session.display, st.letters, st.message, st.faceScale);
    session.readKey();

    control::runOpening(session);
    session.display.clearScreen();
    session.display.setScreenMode(screen::ScreenMode::Mono640);
    session.display.clearScreen();
    engine::redrawScreen(session);
    st.transcriptHeader = engine::buildTranscriptHeader(st.userName, session.host.now());
    st.pageFeed = std::string(6, '\r');
    control::bindFunctionKeys(session);
    for (;;) runTurn(session);
}

}  // namespace dumo::app

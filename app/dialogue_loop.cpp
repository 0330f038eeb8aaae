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

namespace {
// The frames under every wait for a key stay small, the typing's above all: in the page
// each wait unwinds every frame on the stack and the key rewinds them, at a cost that
// grows with the size of each frame's function. So what comes before and after the line
// being typed is never inlined into the loop.

[[gnu::noinline]] void answer(engine::Session& session) {
    auto& st = session.state;
    engine::analyseMessage(session);
    ++session.turn;
    session.analysedTopic = st.topicCode;
    engine::breakTopicStreak(st);
    engine::redrawScreen(session);
    engine::dispatchReply(session);
    engine::recordDispatchedTopic(st);
}

[[gnu::noinline]] void open(engine::Session& session) {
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
}
}  // namespace

void runTurn(engine::Session& session) {
    // A function key typed during the line is served inside readUserLine, which then
    // drops the line with a beep and reads another: the line here is never empty.
    engine::readUserLine(session);
    answer(session);
}

void runDialogue(engine::Session& session) {
    open(session);
    for (;;) runTurn(session);
}

}  // namespace dumo::app

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/function_key_handlers.h"

#include <algorithm>
#include <string_view>

#include "control/display_mode_handler.h"
#include "control/explanation.h"
#include "control/function_key_list.h"
#include "control/help_files.h"
#include "control/key_routines.h"
#include "control/quitting.h"
#include "control/transcript_view.h"
#include "control/user_name.h"
#include "engine/big_letters.h"
#include "platform/cp437.h"

namespace dumo::control {

namespace {

// Edition B names two files with a trailing dot for their empty extension; both editions
// read the same files from disk.
constexpr std::string_view kObjectivesFile = "obbi";
constexpr std::string_view kTeachingFile = "dida";
constexpr std::string_view kDialogueFile = "manu";

// The common ending of the handlers defined here: the conversation screen replaces whatever the
// handler has shown, and the message is emptied. handleF8 does its own redraw instead, because it
// has to keep the message.
void backToDialogue(engine::Session& session) {
    engine::redrawScreen(session);
    resumeDialogue(session);
}

}  // namespace

void resumeDialogue(engine::Session& session) {
    session.state.message.clear();
}

void showKeyList(engine::Session& session) {
    auto& display = session.display;
    display.clearScreen();
    display.printLine(kKeyListHeading);
    display.printLine({});
    // The heading and the ten keys, each with an empty line after it, fill 22 rows, so the prompt
    // that waitForKey puts on row 23 falls just below the list. One more key would run into it.
    for (const FunctionKeyLine& key : kFunctionKeyLines) {
        display.printLine(key.line);
        display.printLine({});
    }
    waitForKey(session);
}

void handleF1(engine::Session& session) {
    session.display.clearScreen();
    showKeyList(session);
    session.display.clearScreen();
    backToDialogue(session);
}

// A file that is missing or incomplete needs no handling here: showHelpFile gives the notice
// itself, waits for a key and returns, so the dialogue resumes either way. The same holds for F3
// and F4.
void handleF2(engine::Session& session) {
    session.display.clearScreen();
    showHelpFile(session, kObjectivesFile);
    session.display.clearScreen();
    backToDialogue(session);
}

void handleF3(engine::Session& session) {
    session.display.clearScreen();
    showHelpFile(session, kTeachingFile);
    backToDialogue(session);
}

void handleF4(engine::Session& session) {
    session.display.clearScreen();
    showHelpFile(session, kDialogueFile);
    backToDialogue(session);
}

void handleF5(engine::Session& session) {
    auto& st = session.state;
    session.display.clearScreen();
    // The explanation is shown whole even after an opening cut short; a "g" pressed in it
    // still counts for the rest of the run.
    const int skipped = st.skipOpening;
    st.skipOpening = 0;
    explainHowItWorks(session);
    // Keeps a 1 from either side: 1 before and 0 now gives 1, and so does 0 before and a "g"
    // pressed now. The result is 0 only when both are 0.
    st.skipOpening = std::max(skipped, st.skipOpening);
    session.display.clearScreen();
    backToDialogue(session);
}

void handleF6(engine::Session& session) {
    auto& st = session.state;
    session.display.clearScreen();
    engine::redrawScreen(session);
    engine::showInBigLetters(session, "Cambio? (s/n)"_cp, engine::sayInBoxes);
    askYesNo(session);
    if (st.yesNoAnswer == engine::YesNoAnswer::Yes) {
        askUserName(session);
        // The transcript goes together with the change of name, so the lines of the previous
        // speaker do not run on into the new dialogue. An N keeps both.
        st.transcript.clear();
    }
    session.display.clearScreen();
    backToDialogue(session);
}

// When quitDialogue returns, the dialogue goes on: the screen is drawn again and a new line is
// asked for.
void handleF10(engine::Session& session) {
    session.display.clearScreen();
    quitDialogue(session);
    backToDialogue(session);
}

// The number given to bind is that of the key itself, not an index from 0: 1 is F1 and 10 is F10.
void bindFunctionKeys(engine::Session& session) {
    auto& keys = session.functionKeys;
    keys.bind(1, handleF1);
    keys.bind(2, handleF2);
    keys.bind(3, handleF3);
    keys.bind(4, handleF4);
    keys.bind(5, handleF5);
    keys.bind(6, handleF6);
    keys.bind(8, handleF8);
    keys.bind(9, handleF9);
    keys.bind(10, handleF10);
}

}  // namespace dumo::control

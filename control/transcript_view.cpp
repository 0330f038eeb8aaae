// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/transcript_view.h"

#include "control/function_key_handlers.h"
#include "control/key_routines.h"
#include "control/program_exit.h"
#include "control/quitting.h"
#include "engine/big_letters.h"
#include "engine/transcript.h"
#include "platform/cp437.h"

namespace dumo::control {

namespace {

// Shows the transcript, then puts three questions in a fixed order, each acted on before the next
// is asked. Starting again and leaving do not come back here, because both end in an exception;
// printing goes on to the next question. Control reaches the redraw and resumeDialogue only when
// the last two are declined.
constexpr std::size_t kShortestTranscript = 10;

// An answer of None counts as no.
bool askedYes(engine::Session& session) {
    askYesNo(session);
    return session.state.yesNoAnswer == engine::YesNoAnswer::Yes;
}

}  // namespace

void handleF9(engine::Session& session) {
    auto& st = session.state;
    auto& display = session.display;
    display.clearScreen();
    if (st.transcript.size() < kShortestTranscript) {
        // The screen is already cleared, so it has to be redrawn even when there is too little to
        // show.
        engine::redrawScreen(session);
        return;
    }
    display.printLine(st.transcript);
    display.printLine({});
    display.printLine("Vuoi stampare tutto il dialogo? (S/N)"_cp);
    if (askedYes(session)) {
        const auto result = session.host.print(
            engine::printableTranscript(st.transcriptHeader, st.transcript, st.pageFeed,
                                        engine::characterSet(session.edition)));
        // A failed print is reported and the questions go on.
        if (!result.printed) display.printLine(result.message);
    }

    display.beep();
    display.printLine({});
    display.printLine("Vuoi ricominciare? (S/N)"_cp);
    if (askedYes(session)) restartProgram(session);

    display.beep();
    display.printLine("Vuoi uscire? (S/N)"_cp);
    display.printLine("Se non esci tenterò di ritornare al dialogo precedente"_cp);
    if (askedYes(session)) {
        // quitDialogue looks for this text on entry; without it the user would be asked to confirm
        // all over again.
        st.message = kEndAtOnce;
        quitDialogue(session);
    }
    engine::redrawScreen(session);
    resumeDialogue(session);
}

}  // namespace dumo::control

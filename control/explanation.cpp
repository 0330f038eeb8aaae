// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/explanation.h"

#include <array>
#include <string_view>

#include "control/key_routines.h"
#include "control/topic_suggestion.h"
#include "engine/big_letters.h"
#include "platform/cp437.h"
#include "screen/print_at.h"

namespace dumo::control {

namespace {

// Leads the user through a fixed series of screens in big letters, with a key wait or a pause
// between them, then asks about a topic and lists what to remember. The key routines return
// nothing: waitForKey raises skipOpening and askYesNo fills yesNoAnswer, both in the session
// state. Only the first wait is followed by a check of skipOpening, so a "g" pressed later leaves
// the remaining screens in place and is for the caller to act on.
struct Reminder {
    int row;
    std::string_view text;
};

// The last screen of the explanation: what to remember once the dialogue runs.
constexpr std::array<Reminder, 7> kReminders = {{
    {4, "Ah, dimenticavo!"_cp},
    {6, "Per smettere premi >F10< E POI >enter<"_cp},
    {8, "Per rivedere e stampare il dialogo premi >F9< (+ ENTER)"_cp},
    {10, "Un'altra cosa"_cp},
    {12, "Usa molti articoli"_cp},
    {14, "Anche le parole >mio< o >tuo< mi aiutano molto a capire..."_cp},
    {16, "Mi piace molto imparare"_cp},
}};

}  // namespace

// The caller has to set skipOpening to 0 beforehand. waitForKey raises the flag but does not lower
// it, so a 1 left from earlier would end the explanation after its first screen, whatever key is
// pressed.
void explainHowItWorks(engine::Session& session) {
    auto& st = session.state;
    auto& display = session.display;
    display.setScreenMode(screen::ScreenMode::Mono640);
    display.clearScreen();
    engine::redrawScreen(session);

    engine::showInBigLetters(
        session,
        "SE TU SCRIVI UN MESSAGGIO DI SOLITO CAPISCO QUELLO CHE DICI E TI DICO QUALCOSA "
        "ANCH'IO"_cp,
        engine::sayInBoxes);
    waitForKey(session);
    if (st.skipOpening == 1) return;

    engine::showInBigLetters(
        session,
        "SE MI FAI DELLE DOMANDE, MI CREI QUALCHE PROBLEMA. RICORDA CHE IO RISPONDO QUASI SOLO "
        "IN MODO AFFERMATIVO O NEGATIVO     (Si o no o cose simili)"_cp,
        engine::sayInBoxes);
    waitForKey(session);
    engine::showInBigLetters(
        session,
        "MI PIACE MOLTO IMPARARE E SENTIRE LA GENTE CHE RACCONTA LE COSE. INVECE NON MI PIACE "
        "PARLARE DI ME E RISPONDERE ALLE DOMANDE"_cp,
        engine::sayInBoxes);
    waitForKey(session);
    engine::showInBigLetters(session, "E i NUMERI mi fanno strani effetti"_cp, engine::sayInBoxes);
    pauseForKey(session, 2);

    engine::showInBigLetters(session, "Io parlo in questa parte dello schermo"_cp,
                             engine::sayInBlocks);
    screen::blankAt(display, 22, 3, 69);
    screen::printAt(display, 22, 3, "TU SCRIVI IN QUESTA ZONA. FACILE, NO?"_cp);
    // A key that ends this pause is not taken from the queue. Unless something in between reads
    // it, it also ends the next pause and then reaches askYesNo as an answer.
    pauseForKey(session);
    // The text just shown has 37 characters, columns 3 to 39; blanking 41 clears up to column 43.
    screen::blankAt(display, 22, 3, 41);

    engine::showInBigLetters(
        session,
        "Ricorda di premere ENTER (invio, immmissis, la freccia storta...), per dirmi che tocca "
        "a me parlare"_cp,
        engine::sayInBoxes);
    screen::blankAt(display, 22, 3, 66);
    screen::blankAt(display, 23, 3, 66);
    pauseForKey(session);

    engine::showInBigLetters(session, "Bene, ora possiamo iniziare..."_cp, engine::sayInCircles);
    screen::blankAt(display, 22, 3, 69);
    screen::printAt(display, 22, 3, "Hai in mente un argomento di cui parlare? (S/N)"_cp);
    askYesNo(session);
    screen::blankAt(display, 22, 3, 69);
    // A "g" pressed while askYesNo is waiting leaves the answer at None, so it passes over the
    // suggestion just as an S does.
    if (st.yesNoAnswer == engine::YesNoAnswer::No) suggestTopic(session);

    engine::redrawScreen(session);
    // The longest reminder has 58 characters and, starting at column 20, ends at column 77: mind
    // the right edge when changing a text.
    for (const auto& [row, text] : kReminders) screen::printAt(display, row, 20, text);
    waitForKey(session);
}

}  // namespace dumo::control

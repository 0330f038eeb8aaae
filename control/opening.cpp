// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/opening.h"

#include "control/explanation.h"
#include "control/field_entry.h"
#include "control/key_routines.h"
#include "control/topic_suggestion.h"
#include "control/user_name.h"
#include "engine/big_letters.h"
#include "platform/cp437.h"
#include "screen/print_at.h"

namespace dumo::control {

namespace {

// Greets the user, asks for the name and the age, and offers the explanation and a topic. The
// results stay in the session state, where one step leaves them for the next. A "g" only raises
// skipOpening and stops nothing by itself, so the opening tests the flag between steps; a new step
// that reads keys needs the same test after it. The age is asked again until it is plausible.
bool skipping(const engine::Session& session) {
    return session.state.skipOpening == 1;
}

}  // namespace

// Accepts 3 to 99, both included: 100 is too much and 2 too little. An empty entry counts as 0, so
// it is refused as too little. An age already in range returns at once and leaves the screen
// untouched.
void checkAge(engine::Session& session) {
    auto& st = session.state;
    auto& display = session.display;
    for (;;) {
        std::string_view text;
        std::string_view prompt;
        if (st.age > 99) {
            text = "Mi pare un po' troppo..."_cp;
            prompt = "Dai, dimmi la tua età!"_cp;
        } else if (st.age < 3) {
            text = "Mi pare un po' troppo poco..."_cp;
            prompt = "Scrivi gli anni giusti!"_cp;
        } else {
            return;
        }
        display.beep();
        screen::blankAt(display, 22, 2, 68);
        screen::blankAt(display, 23, 2, 68);
        screen::printAt(display, 22, 2, text);
        display.moveCursor(23, 2);
        st.age = enterNumberField(session, prompt);
    }
}

void runOpening(engine::Session& session) {
    auto& st = session.state;
    auto& display = session.display;
    // Without this, a flag raised before the opening would end it at the first check.
    st.skipOpening = 0;
    display.setScreenMode(screen::ScreenMode::Mono640);
    display.clearScreen();

    engine::redrawScreen(session);
    engine::showInBigLetters(session, " Ciao!"_cp, engine::sayInCircles);
    waitForKey(session);
    if (skipping(session)) return;

    engine::showInBigLetters(session, "IO SONO D.U.M.O. terzo, un programma che dialoga"_cp,
                             engine::sayInBoxes);
    waitForKey(session);
    if (skipping(session)) return;

    askUserName(session);
    // A yes left by askUserName ends the opening here, before the questions about age, explanation
    // and topic.
    if (st.yesNoAnswer == engine::YesNoAnswer::Yes || skipping(session)) return;

    std::string question(std::string_view("Bene, "_cp));
    question += st.userName;
    question += ", quanti anni hai?"_cp;
    engine::showInBigLetters(session, question, engine::sayInCircles);
    screen::blankAt(display, 22, 2, 72);
    // enterNumberField starts its prompt at the cursor and goes back to the same column after a
    // refused entry, so the cursor is placed first.
    display.moveCursor(22, 2);
    st.age = enterNumberField(session, " SCRIVI QUI E POI PREMI ENTER> "_cp);
    checkAge(session);

    engine::redrawScreen(session);
    engine::showInBigLetters(session, "Sai come funziono?"_cp, engine::sayInBoxes);
    screen::printAt(display, 22, 2, "SE RISPONDI NO (n) TE LO SPIEGO"_cp);
    screen::printAt(display, 23, 2, "SE RISPONDI SI (s) COMINCIAMO A DIALOGARE"_cp);
    askYesNo(session);
    if (st.yesNoAnswer == engine::YesNoAnswer::No) explainHowItWorks(session);
    // Covers both a "g" given to the question above and one pressed during the explanation, which
    // raises the same flag.
    if (skipping(session)) return;

    engine::redrawScreen(session);
    engine::showInBigLetters(session, "Sai già di cosa parlare?"_cp, engine::sayInBoxes);
    screen::printAt(display, 22, 12, "(S/N?)"_cp);
    // No check of skipOpening follows, since the opening ends here anyway.
    askYesNo(session);
    if (st.yesNoAnswer == engine::YesNoAnswer::No) suggestTopic(session);
}

}  // namespace dumo::control

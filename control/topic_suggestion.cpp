// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/topic_suggestion.h"

#include <array>
#include <string>
#include <string_view>

#include "control/key_routines.h"
#include "engine/big_letters.h"
#include "engine/reply_helpers.h"
#include "platform/cp437.h"
#include "screen/print_at.h"

namespace dumo::control {

namespace {

// A suggestion: the name of the user, when there is one, goes between the two pieces.
struct Suggestion {
    std::string_view before;
    bool withName;
    std::string_view after;
};

constexpr std::array<Suggestion, 11> kSuggestions = {{
    {"Mi interesserebbe molto parlare di te. Vuoi?"_cp, false, ""},
    {"Vorresti parlare della scuola?"_cp, false, ""},
    {"Perche' non parliamo di animali?"_cp, false, ""},
    {"", true, ", parliamo di macchine?"_cp},
    {"Vuoi per caso parlare delle tue cose?"_cp, false, ""},
    {"Mi piacerebbe sapere qualcosa sulla tua famiglia. Vuoi parlarmene?"_cp, false, ""},
    {"Vorresti descrivere la tua casa?"_cp, false, ""},
    {"Ti piacerebbe farmi delle domande? (Non te lo consiglio, comunque...)"_cp, false, ""},
    {"Parliamo dei tuoi amici?"_cp, false, ""},
    {"Che ne dici,"_cp, true, ", di parlare di qualche persona?"_cp},
    {"E se parlassimo degli insegnanti?"_cp, false, ""},
}};

// With the name "AMICO" the fourth row gives "AMICO, parliamo di macchine?"; a row without the
// name is its first piece alone.
std::string suggestionText(const Suggestion& s, const std::string& userName) {
    std::string text(s.before);
    if (s.withName) text += userName;
    text += s.after;
    return text;
}

}  // namespace

void suggestTopic(engine::Session& session) {
    auto& st = session.state;
    auto& display = session.display;
    session.seedFromClock();
    // Each pass draws, speaks and asks about one suggestion; the answer left by askYesNo decides
    // whether another follows.
    do {
        engine::drawVariant(session, 10, 1);
        // The drawn number indexes the table unchecked, so it must stay within 0 to 10; a change
        // in the number of rows has to be matched in the draw.
        st.reply =
            suggestionText(kSuggestions[static_cast<std::size_t>(st.variantNumber)], st.userName);
        // The speaking reads `message`, so the suggestion is copied there, while `reply` keeps it.
        st.message = st.reply;
        engine::redrawScreen(session);
        engine::sayInBoxes(session);
        // Clears the row first, so that nothing longer than the short prompt shows behind it.
        screen::blankAt(display, 22, 3, 69);
        screen::printAt(display, 22, 3, "(S/N?)"_cp);
        // Only No asks for another suggestion: Yes accepts this one, and None ends the loop as
        // well.
        askYesNo(session);
    } while (st.yesNoAnswer == engine::YesNoAnswer::No);
    screen::blankAt(display, 22, 2, 76);
    // This replaces `message` with "BENE!", but `reply` still holds the suggestion that ended the
    // loop.
    engine::showInBigLetters(session, "BENE!"_cp, engine::sayInCircles);
    waitForKey(session);
}

}  // namespace dumo::control

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/user_name.h"

#include "control/field_entry.h"
#include "control/key_routines.h"
#include "engine/big_letters.h"
#include "platform/cp437.h"
#include "screen/print_at.h"

namespace dumo::control {

namespace {

// Asks for the user's name until it has an acceptable form and the user confirms it. enterName
// deals with the form, capitaliseFirstLetter then adjusts the stored name, and askUserName repeats
// the whole entry when the answer is No. The name lives in the session's `userName` throughout, so
// a rejected one stays there until the next entry overwrites it.
constexpr std::size_t kLongestName = 13;

bool acceptableName(const std::string& name) {
    // The length is counted in bytes, and a blank anywhere, even at the end, makes the name
    // unacceptable.
    return !name.empty() && name.size() <= kLongestName && name.find(' ') == std::string::npos;
}

// The name the program's creator goes by; asked about before the confirmation.
bool isCreatorName(engine::Session& session) {
    // Compared in upper case, so the user's own way of writing the name doesn't matter; `userName`
    // itself is not changed.
    const std::string upper = session.upper(session.state.userName);
    return upper == "SILVIO" || upper == "SILVANO";
}

void enterName(engine::Session& session) {
    auto& st = session.state;
    auto& display = session.display;
    display.moveCursor(22, 3);
    st.userName = enterTextField(session, "SCRIVI IL TUO NOME E PREMI ENTER > "_cp);
    // An empty entry repeats the same prompt; the other prompt below is for a name that is too
    // long or holds a blank. An empty entry there is refused as well.
    while (st.userName.empty()) {
        display.beep();
        display.moveCursor(22, 3);
        st.userName = enterTextField(session, "SCRIVI IL TUO NOME E PREMI ENTER > "_cp);
    }
    while (!acceptableName(st.userName)) {
        display.beep();
        screen::blankAt(display, 22, 3, 75);
        display.moveCursor(22, 3);
        st.userName =
            enterTextField(session, "NON HO CAPITO... SCRIVI SOLO IL NOME E PREMI ENTER > "_cp);
    }
}

}  // namespace

void capitaliseFirstLetter(engine::Session& session) {
    std::string& name = session.state.userName;
    // 90 is 'Z', so capitals are skipped and "anna" (97) becomes "Anna". The unsigned cast matters
    // for accented letters: as a signed char, byte 130 would be negative and fail the test.
    if (!name.empty() && static_cast<unsigned char>(name[0]) > 90) {
        name[0] = static_cast<char>(
            engine::toUpper(session.edition, static_cast<unsigned char>(name[0])));
    }
}

void askUserName(engine::Session& session) {
    auto& st = session.state;
    auto& display = session.display;
    do {
        st.message = "COME TI CHIAMI?"_cp;
        engine::redrawScreen(session);
        engine::sayInBlocks(session);
        enterName(session);
        capitaliseFirstLetter(session);

        if (isCreatorName(session)) {
            st.message = "Silvano Ferlo il mio creatore?"_cp;
            engine::redrawScreen(session);
            engine::sayInBoxes(session);
            askYesNo(session);
            // Leaves with the answer still Yes, which is how the caller recognises this case, and
            // skips the confirmation.
            if (st.yesNoAnswer == engine::YesNoAnswer::Yes) return;
        }

        st.message = std::string("Il tuo nome è: "_cp) + st.userName + "?";
        engine::redrawScreen(session);
        engine::sayInBlocks(session);
        screen::printAt(display, 22, 34, "E' GIUSTO? (s/n)"_cp);
        askYesNo(session);
        // The prompt takes 16 cells, so 17 cover it whole.
        screen::blankAt(display, 22, 34, 17);
    } while (st.yesNoAnswer == engine::YesNoAnswer::No);
    // The Yes that confirmed the name is wiped, so that it can't be taken for the creator's Yes.
    // With skipOpening at 1 the answer stays as askYesNo left it.
    if (st.skipOpening != 1) st.yesNoAnswer = engine::YesNoAnswer::None;
}

}  // namespace dumo::control

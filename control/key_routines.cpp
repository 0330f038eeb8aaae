// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/key_routines.h"

#include "platform/cp437.h"
#include "screen/print_at.h"

namespace dumo::control {

namespace {
using platform::KeyKind;

bool isCharacter(const std::optional<platform::Key>& key, unsigned char c) {
    return key && key->kind == KeyKind::Character && key->character == c;
}
}  // namespace

void askYesNo(engine::Session& session) {
    auto& st = session.state;
    for (;;) {
        // A key typed before the question answers it; only an empty poll clears the answer,
        // which is why a "g" leaves whatever the answer was before it.
        auto key = session.readKey(0);
        if (!key) {
            st.yesNoAnswer = engine::YesNoAnswer::None;
            key = session.readKey();
        }
        if (isCharacter(key, 's') || isCharacter(key, 'S')) {
            st.yesNoAnswer = engine::YesNoAnswer::Yes;
            return;
        }
        if (isCharacter(key, 'n') || isCharacter(key, 'N')) {
            st.yesNoAnswer = engine::YesNoAnswer::No;
            return;
        }
        if (isCharacter(key, 'g')) {
            st.skipOpening = 1;
            return;
        }
        st.yesNoAnswer = engine::YesNoAnswer::None;
    }
}

void waitForKey(engine::Session& session) {
    auto& display = session.display;
    screen::printAt(display, 23, 5, "PREMI UN TASTO"_cp);
    display.beep();
    session.host.discardKeys();
    const auto key = session.readKey();
    if (isCharacter(key, 'g') || isCharacter(key, 'G')) session.state.skipOpening = 1;
    screen::blankAt(display, 23, 4, 18);
}

void pauseForKey(engine::Session& session, std::optional<double> seconds) {
    session.peekKey(seconds);
}

}  // namespace dumo::control

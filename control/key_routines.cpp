#include "control/key_routines.h"

#include <string>

namespace dumo::control {

using platform::KeyKind;

void askYesNo(engine::Session& session) {
    auto& st = session.state;
    for (;;) {
        const auto key = session.readKey();
        const unsigned char c = key && key->kind == KeyKind::Character ? key->character : 0;
        if (c == 's' || c == 'S') {
            st.yesNoAnswer = 1;
            return;
        }
        if (c == 'n' || c == 'N') {
            st.yesNoAnswer = 2;
            return;
        }
        if (c == 'g') {
            st.skipOpening = 1;
            return;
        }
        st.yesNoAnswer = 0;
    }
}

void waitForKey(engine::Session& session) {
    auto& display = session.display;
    display.moveCursor(23, 5);
    display.printLine("PREMI UN TASTO");
    display.beep();
    session.host.discardKeys();
    const auto key = session.readKey();
    if (key && key->kind == KeyKind::Character &&
        (key->character == 'g' || key->character == 'G')) {
        session.state.skipOpening = 1;
    }
    display.moveCursor(23, 4);
    display.printLine(std::string(18, ' '));
}

void waitForKeyOrTime(engine::Session& session, double seconds) {
    session.peekKey(seconds);
}

void waitUntilKeyPressed(engine::Session& session) {
    session.peekKey();
}

}  // namespace dumo::control

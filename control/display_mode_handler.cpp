// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/display_mode_handler.h"

#include "control/key_routines.h"
#include "engine/big_letters.h"
#include "platform/cp437.h"
#include "screen/colour_schemes.h"
#include "screen/print_at.h"

namespace dumo::control {

// Asks its question on the mono screen, lets askYesNo leave the answer in the session state and
// sets the screen mode from it. The scheme is kept in the state as well, so a second yes moves on
// from the scheme chosen last instead of starting over.
void handleF8(engine::Session& session) {
    auto& st = session.state;
    auto& display = session.display;
    display.setScreenMode(screen::ScreenMode::Mono640);
    screen::printAt(display, 12, 10, "HAI LA VGA?"_cp);
    askYesNo(session);
    if (st.yesNoAnswer == engine::YesNoAnswer::Yes) {
        display.setScreenMode(screen::ScreenMode::Colour640);
        st.colourScheme = screen::nextColourScheme(st.colourScheme);
        const auto& scheme = screen::kColourSchemes[static_cast<std::size_t>(st.colourScheme)];
        display.setColours(scheme.foreground, scheme.background);
    } else {
        display.setScreenMode(screen::ScreenMode::Mono640);
    }
    // Comes after the mode and colours are settled, so the conversation screen is drawn with them.
    engine::redrawScreen(session);
}

}  // namespace dumo::control

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/program_exit.h"

namespace dumo::control {

// Both ways out unbind the function keys first and then leave by throwing, so neither returns; the
// ending one also puts a blank screen up before it throws.
void restartProgram(engine::Session& session) {
    session.functionKeys.unbindAll();
    throw RestartRequested{};
}

void endProgram(engine::Session& session) {
    session.functionKeys.unbindAll();
    session.display.setScreenMode(screen::ScreenMode::FourColour320);
    session.display.clearScreen();
    session.display.present();
    throw EndRequested{};
}

}  // namespace dumo::control

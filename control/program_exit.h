// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two ways out of the running dialogue, thrown from wherever they happen and caught
// by the entry point.
#pragma once

#include "engine/session.h"

namespace dumo::control {

// The program starts again from the title with a fresh dialogue state.
struct RestartRequested {};
// The program ends, with exit status 0.
struct EndRequested {};

[[noreturn]] void restartProgram(engine::Session& session);
// Selects the 320x200 four-colour mode, clears it and ends the program.
[[noreturn]] void endProgram(engine::Session& session);

}  // namespace dumo::control

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up sequence and the endless dialogue loop.
#pragma once

#include "engine/session.h"

namespace dumo::app {

// One turn: read a line, analyse it, redraw, reply.
void runTurn(engine::Session& session);
// The title, the opening, the conversation screen and then turns for ever; it leaves
// only by the exceptions of the quit and restart paths.
[[noreturn]] void runDialogue(engine::Session& session);

}  // namespace dumo::app

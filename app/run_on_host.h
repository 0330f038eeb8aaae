// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The run of the program on a host, the same for every host: a fresh session from the
// title at the start and at every restart, until the program ends.
#pragma once

#include <functional>

#include "engine/case_conversion.h"
#include "engine/session.h"
#include "platform/host.h"

namespace dumo::app {

// How a run on a host came to its end.
enum class RunEnding {
    NotStarted,    // the dialogue has not run
    ProgramEnded,  // the user left: a farewell, F9 or F10
    KeysUsedUp,    // the key file ran out while the program waited for a key
    WindowClosed,
};

// Where a host's run differs from the others'; each may be left empty.
struct RunHooks {
    // A fresh session is about to run (at the start and after every restart).
    std::function<void(engine::Session& session)> started;
    // The program has ended, its last session still standing: whether to start it again
    // from the title (the page does when the child asks it to). Empty: the run ends.
    std::function<bool(engine::Session& session, RunEnding ending)> ended;
};

// Runs the dialogue on `host` until it ends, restarting it when asked.
RunEnding runOnHost(platform::Host& host, engine::Edition edition, const RunHooks& hooks);

}  // namespace dumo::app

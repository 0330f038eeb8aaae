// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point shared by both editions.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/case_conversion.h"
#include "platform/host.h"

namespace dumo::app {

// Opens the window; on failure returns none and sets `error` to one clear line.
using WindowHostFactory =
    std::function<std::unique_ptr<platform::Host>(const Options& options, std::string& error)>;

int runProgram(int argc, const char* const* argv, engine::Edition edition,
               const WindowHostFactory& openWindow);

// How a run on a host came to its end.
enum class RunEnding {
    NotStarted,    // the dialogue has not run
    ProgramEnded,  // the user left: a farewell, F9 or F10
    KeysUsedUp,    // the key file ran out while the program waited for a key
    WindowClosed,
};

struct RunResult {
    int status = 0;  // the exit status: 0 for every ending but a failed output
    RunEnding ending = RunEnding::NotStarted;
};

// Runs the dialogue on `host` until it ends, restarting it when asked. Writes the trace
// and the transcript file of the options.
RunResult runOnHost(platform::Host& host, engine::Edition edition, const Options& options);

}  // namespace dumo::app

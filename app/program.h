// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point shared by both editions.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/options.h"
#include "app/run_on_host.h"
#include "engine/case_conversion.h"
#include "platform/host.h"
#include "platform/printer.h"

namespace dumo::app {

// Opens the window; on failure returns none and sets `error` to one clear line.
using WindowHostFactory =
    std::function<std::unique_ptr<platform::Host>(const Options& options, std::string& error)>;

// `printer`: where printing goes without --print-to (none: there is no printer).
int runProgram(int argc, const char* const* argv, engine::Edition edition,
               const WindowHostFactory& openWindow, platform::PrintDestination printer = nullptr);

// What runProgram hands the host the command line chose.
struct ProgramStart {
    const Options& options;
    engine::Edition edition;
    const WindowHostFactory& openWindow;
    platform::PrintDestination printer;
};

struct RunResult {
    int status = 0;  // the exit status: 0 for every ending but a failed output
    RunEnding ending = RunEnding::NotStarted;
};

// Runs the dialogue on `host` until it ends, restarting it when asked. Writes the trace
// and the transcript file of the options.
RunResult runOnHost(platform::Host& host, engine::Edition edition, const Options& options);

}  // namespace dumo::app

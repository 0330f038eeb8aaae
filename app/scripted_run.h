// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program without a window (--headless): the script host typing the keys of a key file.
#pragma once

#include "app/options.h"
#include "app/program.h"
#include "platform/script_host.h"

namespace dumo::app {

// What the script host takes from the command line (its help folders: the installed ones),
// printing to `printer` without --print-to.
platform::ScriptHostOptions scriptHostOptions(const Options& options,
                                              platform::PrintDestination printer = nullptr);

// Reads the key file, runs the program on it and names every output that failed; the exit
// status (2 for a key file that cannot be read or understood).
int runScripted(const ProgramStart& start);

}  // namespace dumo::app

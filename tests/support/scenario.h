// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the whole program headless from a key-file text and collects what it wrote.
#pragma once

#include <string>
#include <vector>

#include "app/program.h"
#include "engine/case_conversion.h"

namespace dumo::testing {

// The keys that lead from the start to the first line of the dialogue: a key for the
// title, then the shortcut "g" at the opening's first pause.
inline constexpr const char* kThroughOpening = "key x\nkey g\n";

struct ScenarioResult {
    int status = -1;
    app::RunEnding ending = app::RunEnding::NotStarted;
    int beeps = 0;
    std::string trace;       // UTF-8, as the trace file holds it
    std::string transcript;  // UTF-8 with CR LF, as printing would send it
    std::string printed;     // what printing sent to the --print-to file, if anything
    std::string shots;       // the folder of the screenshots
    // UTF-8, each text the voice was given while on.
    std::vector<std::string> said;
};

struct ScenarioOptions {
    engine::Edition edition = engine::Edition::B;
    std::string clock = "2026-03-02 10:15:30";
    bool printToFile = true;
    // Where the help texts are looked for after the current directory.
    std::vector<std::string> helpFolders{DUMO_SOURCE_DATA_DIR};
    bool voice = false;     // as --voice
    bool voiceWav = false;  // as --voice-wav into the folder "wav" of the scenario
};

// `name` names the scenario's own folder under the build tree.
ScenarioResult runScenario(const std::string& name, const std::string& keys,
                           const ScenarioOptions& options = {});
// The rows of a trace after its header, each split at its tabs.
std::vector<std::vector<std::string>> traceRows(const std::string& trace);
// Reads a whole file; empty when it does not exist.
std::string readFile(const std::string& path);

}  // namespace dumo::testing

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scenario.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/program.h"
#include "app/scripted_run.h"
#include "platform/script_host.h"
#include "platform/text_files.h"

namespace dumo::testing {

// Plays a key script through the whole program on a script host and gathers the results in one
// struct. Each run gets its own folder, the options send the program's output files there, and
// they are read back as strings once runOnHost returns; traceRows cuts such a trace into fields. A
// file that cannot be opened reads as an empty string, not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

ScenarioResult runScenario(const std::string& name, const std::string& keys,
                           const ScenarioOptions& options) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(DUMO_BINARY_DIR) / "scenarios" / name;
    // Without this, files left by an earlier run of the same name could be read back as this
    // run's.
    fs::remove_all(dir);
    fs::create_directories(dir);

    app::Options o;
    o.headless = true;
    o.shots = dir.string();
    o.trace = (dir / "trace.tsv").string();
    o.transcript = (dir / "transcript.txt").string();
    if (options.printToFile) o.printTo = (dir / "printed.txt").string();

    o.clock = platform::parseClock(options.clock);
    // Asking for voiceWav alone turns the voice on too.
    o.voice = options.voice || options.voiceWav;
    if (options.voiceWav) {
        o.voiceWav = (dir / "wav").string();
        fs::create_directories(*o.voiceWav);
    }
    platform::ScriptHostOptions hostOptions = app::scriptHostOptions(o);
    hostOptions.helpFolders = options.helpFolders;
    platform::ScriptHost host(platform::parseKeyScript(keys).commands, hostOptions);

    ScenarioResult result;
    const app::RunResult run = app::runOnHost(host, options.edition, o);
    result.status = run.status;
    result.ending = run.ending;
    result.beeps = host.beeps();
    result.trace = readFile(*o.trace);
    result.transcript = readFile(*o.transcript);
    // With printToFile off, printTo holds no path and must not be dereferenced; printed then stays
    // empty.
    if (o.printTo) result.printed = readFile(*o.printTo);
    result.shots = dir.string();
    result.said = host.said();
    return result;
}

std::vector<std::vector<std::string>> traceRows(const std::string& trace) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(trace);
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (;;) {
            const auto tab = line.find('\t', start);
            // Without a further tab the count runs past the end and substr clips it to the rest.
            // Neighbouring tabs keep an empty field, so columns hold their index: "a\t\tb" gives
            // "a", "" and "b".
            fields.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}

}  // namespace dumo::testing

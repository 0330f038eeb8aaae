// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include <iostream>
#include <new>

#include "app/scripted_run.h"
#include "app/trace_writer.h"
#include "engine/transcript.h"
#include "platform/output_file.h"

namespace dumo::app {

namespace {

bool writeTranscriptFile(const std::string& path, const engine::Session& session) {
    const engine::DialogueState& st = session.state;
    return platform::writeWholeFile(
        path, engine::printableTranscript(st.transcriptHeader, st.transcript, st.pageFeed,
                                          engine::characterSet(session.edition)));
}

int runInWindow(const ProgramStart& start) {
    std::string error;
    const std::unique_ptr<platform::Host> window = start.openWindow(start.options, error);
    if (!window) {
        std::cerr << programName(start.edition) << ": " << error << "\n";
        return 1;
    }
    return runOnHost(*window, start.edition, start.options).status;
}

// The hosts the command line chooses from: the first row whose options it gives runs the
// program. Another host (a terminal, say) is one more row and a file of its own.
struct HostRow {
    bool (*chosen)(const Options& options);
    int (*run)(const ProgramStart& start);  // the exit status
};
constexpr HostRow kHosts[] = {
    {[](const Options& o) { return o.headless; }, runScripted},
    {[](const Options&) { return true; }, runInWindow},
};

}  // namespace

RunResult runOnHost(platform::Host& host, engine::Edition edition, const Options& options) {
    // An output that fails is named once, at the end; the run and the other outputs go on.
    const std::string program = programName(edition);
    std::unique_ptr<TraceWriter> trace;
    if (options.trace)
        trace = std::make_unique<TraceWriter>(*options.trace, engine::characterSet(edition));
    RunResult result;
    RunHooks hooks;
    if (trace) {
        hooks.started = [&](engine::Session& session) {
            session.onReply = [&](const engine::ReplyRecord& r) { trace->write(r, host.beeps()); };
        };
    }
    hooks.ended = [&](engine::Session& session, RunEnding) {
        if (trace && !trace->close()) {
            std::cerr << program << ": cannot write the trace file " << *options.trace << "\n";
            result.status = 1;
        }
        if (options.transcript && !writeTranscriptFile(*options.transcript, session)) {
            std::cerr << program << ": cannot write the transcript file " << *options.transcript
                      << "\n";
            result.status = 1;
        }
        return false;
    };
    result.ending = runOnHost(host, edition, hooks);
    return result;
}

namespace {

int runCommandLine(int argc, const char* const* argv, engine::Edition edition,
                   const WindowHostFactory& openWindow, platform::PrintDestination printer) {
    const ParsedOptions parsed = parseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::cerr << optionErrorLine(edition, parsed.error);
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help || options.version) {
        std::cout << (options.help ? helpText(edition) : versionText(edition));
        return std::cout.flush() ? 0 : 1;
    }
    const ProgramStart start{options, edition, openWindow, printer};
    for (const HostRow& row : kHosts) {
        if (row.chosen(options)) return row.run(start);
    }
    return 1;  // the last row takes every command line
}

}  // namespace

int runProgram(int argc, const char* const* argv, engine::Edition edition,
               const WindowHostFactory& openWindow, platform::PrintDestination printer) {
    try {
        return runCommandLine(argc, argv, edition, openWindow, printer);
    } catch (const std::bad_alloc&) {
        // The outputs under way have been removed as the stack unwound; what was written
        // whole stays.
        std::cerr << programName(edition) << ": not enough memory to go on\n";
        return 1;
    }
}

}  // namespace dumo::app

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include <fstream>
#include <iostream>

#include "app/dialogue_loop.h"
#include "app/trace_writer.h"
#include "control/program_exit.h"
#include "engine/session.h"
#include "engine/transcript.h"
#include "platform/output_file.h"
#include "platform/script_host.h"
#include "platform/text_files.h"

namespace dumo::app {

namespace {

bool writeTranscriptFile(const std::string& path, const engine::Session& session) {
    const engine::DialogueState& st = session.state;
    return platform::writeWholeFile(
        path, engine::printableTranscript(st.transcriptHeader, st.transcript, st.pageFeed,
                                          engine::characterSet(session.edition)));
}

}  // namespace

RunResult runOnHost(platform::Host& host, engine::Edition edition, const Options& options) {
    // An output that fails is named once, at the end; the run and the other outputs go on.
    const std::string program = programName(edition);
    std::unique_ptr<TraceWriter> trace;
    if (options.trace)
        trace = std::make_unique<TraceWriter>(*options.trace, engine::characterSet(edition));
    for (;;) {
        engine::Session session(host, edition);
        if (trace)
            session.onReply = [&](const engine::ReplyRecord& r) { trace->write(r, host.beeps()); };
        RunResult result;
        try {
            runDialogue(session);
        } catch (const control::RestartRequested&) {
            continue;
        } catch (const control::EndRequested&) {
            result.ending = RunEnding::ProgramEnded;
        } catch (const platform::InputExhausted&) {
            result.ending = RunEnding::KeysUsedUp;
        } catch (const platform::WindowClosed&) {
            result.ending = RunEnding::WindowClosed;
        }
        if (trace && !trace->close()) {
            std::cerr << program << ": cannot write the trace file " << *options.trace << "\n";
            result.status = 1;
        }
        if (options.transcript && !writeTranscriptFile(*options.transcript, session)) {
            std::cerr << program << ": cannot write the transcript file " << *options.transcript
                      << "\n";
            result.status = 1;
        }
        return result;
    }
}

int runProgram(int argc, const char* const* argv, engine::Edition edition,
               const WindowHostFactory& openWindow) {
    const std::string program = programName(edition);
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
    if (!options.headless) {
        std::string error;
        std::unique_ptr<platform::Host> window = openWindow(options, error);
        if (!window) {
            std::cerr << program << ": " << error << "\n";
            return 1;
        }
        return runOnHost(*window, edition, options).status;
    }

    std::ifstream in(*options.keys, std::ios::binary);
    if (!in) {
        std::cerr << program << ": cannot read the key file " << *options.keys << "\n";
        return 2;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::ScriptParseResult script = platform::parseKeyScript(text);
    if (!script.error.empty()) {
        std::cerr << program << ": " << *options.keys << " " << script.error << "\n";
        return 2;
    }
    platform::ScriptHostOptions hostOptions;
    if (options.clock) hostOptions.clock = *options.clock;
    hostOptions.shotsFolder = options.shots;
    hostOptions.printTo = options.printTo;
    hostOptions.helpFolders = platform::helpTextFolders();
    hostOptions.voice = options.voice;
    hostOptions.voiceWavFolder = options.voiceWav;
    platform::ScriptHost host(std::move(script.commands), hostOptions);
    const int status = runOnHost(host, edition, options).status;
    for (const auto& path : host.failedShots()) {
        std::cerr << program << ": cannot write the screenshot " << path << "\n";
    }
    for (const auto& path : host.failedSpeech()) {
        std::cerr << program << ": cannot write the speech file " << path << "\n";
    }
    return host.failedShots().empty() && host.failedSpeech().empty() ? status : 1;
}

}  // namespace dumo::app

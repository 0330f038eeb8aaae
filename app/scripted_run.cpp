// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scripted_run.h"

#include <fstream>
#include <iostream>
#include <iterator>

#include "platform/text_files.h"

namespace dumo::app {

platform::ScriptHostOptions scriptHostOptions(const Options& options,
                                              platform::PrintDestination printer) {
    platform::ScriptHostOptions hostOptions;
    hostOptions.printer = printer;
    if (options.clock) hostOptions.clock = *options.clock;
    hostOptions.shotsFolder = options.shots;
    hostOptions.printTo = options.printTo;
    hostOptions.helpFolders = platform::helpTextFolders();
    hostOptions.voice = options.voice;
    hostOptions.voiceWavFolder = options.voiceWav;
    hostOptions.voiceRate = options.voiceRate;
    return hostOptions;
}

int runScripted(const ProgramStart& start) {
    const Options& options = start.options;
    const std::string program = programName(start.edition);
    std::ifstream in(*options.keys, std::ios::binary);
    if (!in) {
        std::cerr << program << ": cannot read the key file " << *options.keys << "\n";
        return 2;
    }
    // The file's text lives only while it is parsed: the run keeps its commands.
    platform::ScriptParseResult script = platform::parseKeyScript(
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    if (!script.error.empty()) {
        std::cerr << program << ": " << *options.keys << " " << script.error << "\n";
        return 2;
    }
    platform::ScriptHost host(std::move(script.commands),
                              scriptHostOptions(options, start.printer));
    const int status = runOnHost(host, start.edition, options).status;
    for (const auto& path : host.failedShots()) {
        std::cerr << program << ": cannot write the screenshot " << path << "\n";
    }
    for (const auto& path : host.failedSpeech()) {
        std::cerr << program << ": cannot write the speech file " << path << "\n";
    }
    if (const char* problem = host.voiceProblem()) {
        std::cerr << program << ": the voice is not available (" << problem
                  << "): no speech file is written\n";
    }
    const bool allWritten =
        host.failedShots().empty() && host.failedSpeech().empty() && !host.voiceProblem();
    return allWritten ? status : 1;
}

}  // namespace dumo::app

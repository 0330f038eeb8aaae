// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scripted_run.h"

#include <filesystem>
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

namespace {

// The whole of a key file in one string of its own size (the run keeps it): a file is read
// at once into the room it needs, a pipe or a device as it comes.
std::string textOf(std::ifstream& in, const std::string& path) {
    std::string text;
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        const auto size = std::filesystem::file_size(path, error);
        if (!error) {
            text.resize(static_cast<std::size_t>(size));
            in.read(text.data(), static_cast<std::streamsize>(size));
            text.resize(static_cast<std::size_t>(in.gcount()));
        }
    }
    if (in) {  // a pipe, or what a file gained while it was read
        text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        text.shrink_to_fit();
    }
    return text;
}

}  // namespace

int runScripted(const ProgramStart& start) {
    const Options& options = start.options;
    const std::string program = programName(start.edition);
    std::ifstream in(*options.keys, std::ios::binary);
    std::error_code error;
    if (!in || std::filesystem::is_directory(*options.keys, error)) {
        std::cerr << program << ": cannot read the key file " << *options.keys << "\n";
        return 2;
    }
    // The run keeps the file's text and reads each command from it when it comes.
    platform::ScriptParseResult script = platform::parseKeyScript(textOf(in, *options.keys));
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

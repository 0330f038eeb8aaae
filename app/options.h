// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line options of both editions.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/case_conversion.h"
#include "platform/host.h"
#include "platform/speech_synth.h"

namespace dumo::app {

struct Options {
    bool headless = false;
    std::optional<std::string> keys;
    std::optional<platform::DateTime> clock;
    std::string shots = ".";
    std::optional<std::string> trace;
    std::optional<std::string> transcript;
    std::optional<std::string> printTo;
    double speed = 1.0;                   // pace of the drawing in the window: 0 draws at once
    bool reportFirstFrame = false;        // the window says on standard error when it first shows
    bool voice = false;                   // the character's replies said aloud from the start
    std::optional<std::string> voiceWav;  // folder for the WAV file of each text said
    int voiceRate = platform::kVoiceWordsPerMinute;  // the voice's words a minute
    bool help = false;
    bool version = false;
};

// One row of the option table: the parser and --help follow it, so a new option is one
// new row (and a paragraph in each manual page, which a test checks).
struct OptionRow {
    std::string_view name;       // as typed: "--speed"
    std::string_view valueName;  // the value's name in --help; empty for a switch
    std::string_view help;       // the line --help shows for it, in Italian
    // Stores the value (empty for a switch); returns why it is refused, empty if taken.
    std::string (*take)(Options& options, const std::string& value);
};

std::span<const OptionRow> optionTable();

struct ParsedOptions {
    Options options;
    // Empty when the command line was understood; otherwise what is wrong with it, in
    // Italian, naming the option or the value ("--speed vuole un numero ...").
    std::string error;
};

// Takes "--name VALUE" and "--name=VALUE"; stops at the first mistake.
ParsedOptions parseOptions(int argc, const char* const* argv);

// The name the program goes by: "dumopd-a" or "dumopd-b".
std::string programName(engine::Edition edition);
// --help: what the program is, its options and function keys, on one screen.
std::string helpText(engine::Edition edition);
// --version: "dumopd-b 1.0 (D.U.M.O., edizione B)", then the copyright and the licence.
std::string versionText(engine::Edition edition);
// The one line standard error gets for a command line that was not understood.
std::string optionErrorLine(engine::Edition edition, const std::string& error);

}  // namespace dumo::app

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the transcript: to the default print destination, or to a file instead.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "platform/host.h"

namespace dumo::platform {

// Called again and again while a job is being sent, each call returning by `until` at the
// latest: the window answers its events there. What it throws (the window was closed)
// ends the wait at once and leaves the job behind.
using WhilePrinting = std::function<void(std::chrono::steady_clock::time_point until)>;

// The notices of a job that is not printed, for the program's screen: no printer (none set
// up, or a build without printing), and a print file that cannot be written.
inline constexpr std::string_view kNoPrinterNotice =
    "Nessuna stampante disponibile: il dialogo non è stampato."_cp;
inline constexpr std::string_view kPrintFileNotice = "Non riesco a scrivere il file di stampa."_cp;

// A job that is not printed, with the notice the screen shows (code page 437 text).
inline PrintResult notPrinted(std::string_view notice) {
    return {false, std::string(notice)};
}

// Where a job goes when it is not written into a file: the print destination a program is
// linked with (platform/print/destination.h), handed to its host as the window is handed to
// the program, so the core itself needs no print system. None: there is no printer.
using PrintDestination = PrintResult (*)(const std::string& utf8Text,
                                         const WhilePrinting& whilePrinting);

// Sends `utf8Text` as one text/plain job to `destination`; with `toFile` it is written there
// instead.
PrintResult printText(const std::string& utf8Text, const std::optional<std::string>& toFile,
                      PrintDestination destination = nullptr,
                      const WhilePrinting& whilePrinting = {});

}  // namespace dumo::platform

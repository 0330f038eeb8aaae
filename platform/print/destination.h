// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The default print destination, in a library of its own (dumo_printer): through CUPS, or,
// in a build configured without printing (DUMO_PRINTING=OFF), none.
#pragma once

#include <chrono>
#include <string>

#include "platform/printer.h"

namespace dumo::platform {

// How long sending a job may take: a print server that does not answer by then is taken
// as one that refused the job.
inline constexpr std::chrono::steady_clock::duration kPrintTimeLimit = std::chrono::seconds(5);

// One text/plain job on the default print destination, given up after `timeLimit`
// (a PrintDestination with the limit above).
PrintResult printOnDefaultDestination(const std::string& utf8Text,
                                      const WhilePrinting& whilePrinting,
                                      std::chrono::steady_clock::duration timeLimit);
inline PrintResult printOnDefaultDestination(const std::string& utf8Text,
                                             const WhilePrinting& whilePrinting) {
    return printOnDefaultDestination(utf8Text, whilePrinting, kPrintTimeLimit);
}

}  // namespace dumo::platform

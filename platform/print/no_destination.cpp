// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A build configured without printing (DUMO_PRINTING=OFF): there is never a printer, and
// the screen says so as it does when none is set up.
#include "platform/print/destination.h"

namespace dumo::platform {

PrintResult printOnDefaultDestination(const std::string&, const WhilePrinting&,
                                      std::chrono::steady_clock::duration) {
    return notPrinted(kNoPrinterNotice);
}

}  // namespace dumo::platform

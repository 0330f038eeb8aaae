// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A build configured without the window (DUMO_WINDOW=OFF): the programs run headless only,
// and asking for the window gets one clear line instead.
#include "platform/sdl/window_host.h"

namespace dumo::platform {

std::unique_ptr<Host> openWindowHost(const WindowOptions&, std::string& error) {
    error =
        "this build has no window (configured with DUMO_WINDOW=OFF): use --headless --keys FILE";
    return nullptr;
}

}  // namespace dumo::platform

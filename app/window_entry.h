// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window both editions open, from the options of their command line, and the print
// destination they are linked with (dumo_printer).
#pragma once

#include <memory>
#include <string>

#include "app/options.h"
#include "platform/print/destination.h"
#include "platform/sdl/window_host.h"
#include "screen/face_icon.h"

namespace dumo::app {

inline std::unique_ptr<platform::Host> openWindow(const Options& o, std::string& error) {
    return platform::openWindowHost(
        {o.speed, o.printTo, platform::printOnDefaultDestination,
         screen::renderFaceIcon(screen::kWindowIconSize), o.reportFirstFrame, o.voice, o.voiceRate},
        error);
}

}  // namespace dumo::app

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window host: the 640x200 screen in an SDL2 window with its true 4:3 proportions.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/printer.h"
#include "platform/rgba_image.h"
#include "platform/speech_synth.h"

namespace dumo::platform {

struct WindowOptions {
    double speed = 1.0;  // pace of the drawing: 1 as designed, 0 at once
    std::optional<std::string> printTo;
    PrintDestination printer = nullptr;  // where printing goes without --print-to
    RgbaImage icon;                      // the window's icon; none when empty
    // One line on standard error when the first frame is shown, with the time since the
    // epoch: how scripts/measure-window.sh times the start-up.
    bool reportFirstFrame = false;
    bool voice = false;                    // the voice on from the start (F12 turns it on and off)
    int voiceRate = kVoiceWordsPerMinute;  // words a minute
};

// Opens the window; none, with `error` set to one clear line, when no display can be opened.
std::unique_ptr<Host> openWindowHost(const WindowOptions& options, std::string& error);

}  // namespace dumo::platform

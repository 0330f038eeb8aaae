// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser host: the 640x200 screen on the page's canvas, keys from the page, the
// beep, the voice and printing through the page. Built with Emscripten and Asyncify: every wait of
// the program hands control back to the page's event loop.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/speech_synth.h"

namespace dumo::platform {

struct WebOptions {
    double speed = 1.0;                    // pace of the drawing: 1 as designed, 0 at once
    std::optional<DateTime> clock;         // a virtual clock starting there, moved on as the
                                           // script host moves its own; none: the real clock
    bool voice = false;                    // the voice on from the start (F12 turns it on and off)
    int voiceRate = kVoiceWordsPerMinute;  // words a minute, as the window's voice takes them
};

class WebHost : public Host {
  public:
    // Shows `frame` as the program's last screen and waits until the page asks for a new
    // start.
    virtual void waitForRestart(const FrameView& frame) = 0;
};

std::unique_ptr<WebHost> openWebHost(const WebOptions& options);

// Shows a calm line of UTF-8 text above the picture, beside any shown before.
void showPageNotice(const std::string& utf8Text);

}  // namespace dumo::platform

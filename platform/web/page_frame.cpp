// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/page_frame.h"

#include <emscripten.h>

// Called by the page (web/js/app.js) at the animation frame the host asked for, with the
// host it was handed by page_frame_wanted, while the program sleeps: Asyncify lets the page
// call into the module then, since nothing called sleeps.
extern "C" EMSCRIPTEN_KEEPALIVE void page_show_frame(dumo::platform::PageFrame* frame) {
    frame->showFrame();
}

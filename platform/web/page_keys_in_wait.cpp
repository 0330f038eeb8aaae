// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/page_keys_in_wait.h"

#include <emscripten.h>

// Called by the page (web/js/app.js) with the wait it was handed by page_wait_for_key,
// while the program sleeps there. Asyncify lets the page call into the module then, as
// long as nothing called sleeps: the host makes sure of that.
// Returns 0, 1 or 2: KeyInWait's Refused, Queued, Taken.
extern "C" EMSCRIPTEN_KEEPALIVE int page_keys_in_wait(dumo::platform::PageKeysInWait* wait,
                                                      int code, char32_t character,
                                                      double passedSeconds) {
    return static_cast<int>(wait->takeKeysInWait(code, character, passedSeconds));
}

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/page_keys_in_wait.h"

#include <emscripten.h>

// Called by the page (web/js/app.js) with the wait it was handed by page_wait_for_key,
// while the program sleeps there. Asyncify lets the page call into the module then, as
// long as nothing called sleeps: the host makes sure of that.
extern "C" EMSCRIPTEN_KEEPALIVE int page_keys_in_wait(dumo::platform::PageKeysInWait* wait) {
    return wait->takeKeysInWait() ? 1 : 0;
}

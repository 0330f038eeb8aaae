// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The libraries opened at their first use (eSpeak NG, CUPS) are reached through entry points
// looked up by name, so that a missing library or function is a value, not a failed start.
#pragma once

#include <dlfcn.h>

namespace dumo::platform {

// Sets `entry` to the function `name` of the opened `library`; false when it has none.
template <class F>
bool lookUp(void* library, const char* name, F& entry) {
    entry = reinterpret_cast<F>(dlsym(library, name));
    return entry != nullptr;
}

}  // namespace dumo::platform

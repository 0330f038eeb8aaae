// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/function_keys.h"

#include <algorithm>

namespace dumo::engine {

void FunctionKeys::bind(int key, KeyHandler handler) {
    // The key number is itself the index, so slot 0 stays empty; a number outside 1 to 10 is
    // ignored.
    if (key >= 1 && key <= 10) handlers_[static_cast<std::size_t>(key)] = std::move(handler);
}

void FunctionKeys::unbindAll() {
    handlers_ = {};
    // Drops waiting presses too, which also ends the loop in serve when a handler calls this.
    pending_.clear();
}

bool FunctionKeys::isBound(int key) const {
    return key >= 1 && key <= 10 && static_cast<bool>(handlers_[static_cast<std::size_t>(key)]);
}

void FunctionKeys::note(int key) {
    if (!isBound(key)) return;
    if (std::find(pending_.begin(), pending_.end(), key) == pending_.end()) pending_.push_back(key);
}

void FunctionKeys::serve(Session& session) {
    // A nested call from a handler returns here, and the outer loop serves the keys noted
    // meanwhile.
    if (lineBeingRead_ || handlerRunning_) return;
    while (!pending_.empty()) {
        const int key = pending_.front();
        // Removed before its handler runs, so a new press during that run can be queued again.
        pending_.pop_front();
        // Copied: a handler may restart the program, which unbinds every key.
        const KeyHandler handler = handlers_[static_cast<std::size_t>(key)];
        // A key can lose its handler while it waits, when bind stores an empty one.
        if (!handler) continue;
        // The destructor clears the flag even if the handler throws; left set, it would block
        // every later serve.
        struct Running {
            bool& flag;
            explicit Running(bool& f) : flag(f) { flag = true; }
            ~Running() { flag = false; }
        } running(handlerRunning_);
        handler(session);
    }
}

}  // namespace dumo::engine

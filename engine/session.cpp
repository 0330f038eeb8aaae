// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/session.h"

#include "engine/spoken_text.h"

namespace dumo::engine {

// Ties the session to its display and host and runs the waits for keys. The display's hooks call
// back through this session's address, which copying cannot make stale since sessions are not
// copyable. Reading and peeking share one loop that hands back ordinary and unbound function keys,
// but serves bound ones and waits again.
Session::Session(platform::Host& h, Edition e) : host(h), edition(e), display(h, characterSet(e)) {
    display.setStepHook([this] { checkpoint(); });
    display.setSpeechHook([this](std::string_view text) { host.speak(spokenText(text)); });
}

// Drains the host's function keys first, so these and any that awaitKey noted are served in one
// call.
void Session::checkpoint() {
    while (const auto key = host.takeFunctionKey()) functionKeys.note(*key);
    if (functionKeys.hasPending()) functionKeys.serve(*this);
}

std::optional<platform::Key> Session::readKey(std::optional<double> timeoutSeconds,
                                              platform::KeysInWait* inWait) {
    return awaitKey(timeoutSeconds, true, inWait);
}

std::optional<platform::Key> Session::peekKey(std::optional<double> timeoutSeconds) {
    return awaitKey(timeoutSeconds, false, nullptr);
}

std::optional<platform::Key> Session::awaitKey(std::optional<double> timeoutSeconds, bool take,
                                               platform::KeysInWait* inWait) {
    // Only for this wait: a function key served below may wait for keys of its own.
    struct InWait {
        platform::Host& host;
        InWait(platform::Host& h, platform::KeysInWait* keys) : host(h) {
            host.setKeysInWait(keys);
        }
        ~InWait() { host.setKeysInWait(nullptr); }
        InWait(const InWait&) = delete;
        InWait& operator=(const InWait&) = delete;
    };
    // Each pass starts the timeout afresh: given 5 seconds, a bound function key after 4 allows 5
    // more.
    for (;;) {
        display.settle();
        std::optional<platform::Key> key;
        {
            const InWait armed(host, inWait);
            key = take ? host.nextKey(timeoutSeconds) : host.peekKey(timeoutSeconds);
        }
        if (!key) return std::nullopt;
        if (key->kind != platform::KeyKind::Function || !functionKeys.isBound(key->function))
            return key;
        // Only after a peek: following a take, this second nextKey could swallow the key typed
        // next.
        if (!take) host.nextKey(0);  // a bound function key is served, never left queued
        functionKeys.note(key->function);
        checkpoint();
    }
}

}  // namespace dumo::engine

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/key_queue.h"

#include <algorithm>

#include "platform/typed_keys.h"

namespace dumo::platform {

// Queues keys in arrival order and counts the function keys among them as they come and go, so
// that takeFunctionKey can skip its search when the count is zero.
void KeyQueue::push(Key key) {
    keys_.push_back(key);
    if (key.kind == KeyKind::Function) ++functionKeys_;
}

// An entry without a key adds to the returned count but does not stop the rest from being queued.
int KeyQueue::pushText(std::string_view utf8) {
    int refused = 0;
    for (const auto& key : keysOfText(utf8)) {
        if (key) {
            keys_.push_back(*key);
        } else {
            ++refused;
        }
    }
    return refused;
}

std::optional<Key> KeyQueue::peek() const {
    if (keys_.empty()) return std::nullopt;
    return keys_.front();
}

std::optional<Key> KeyQueue::take() {
    if (keys_.empty()) return std::nullopt;
    const Key key = keys_.front();
    keys_.pop_front();
    if (key.kind == KeyKind::Function) --functionKeys_;
    return key;
}

std::optional<int> KeyQueue::takeFunctionKey() {
    if (functionKeys_ == 0) return std::nullopt;
    const auto it = std::find_if(keys_.begin(), keys_.end(),
                                 [](const Key& k) { return k.kind == KeyKind::Function; });
    if (it == keys_.end()) return std::nullopt;
    const int n = it->function;
    // May erase from the middle: with x, F2, y queued, this returns 2 and leaves x, y in order.
    keys_.erase(it);
    --functionKeys_;
    return n;
}

}  // namespace dumo::platform

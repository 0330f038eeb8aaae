// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keys typed and not yet read, in the order they were typed. Every host keeps one: it
// queues what its keyboard gives (keys and typed text) and answers the key calls of
// platform/host.h from it, while waiting for the keyboard stays the host's own business.
// Plain data: no device, no clock, no library behind it.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>

#include "platform/host.h"

namespace dumo::platform {

class KeyQueue {
  public:
    // Queues one key after those already typed.
    void push(Key key);
    // Queues the keys of a typed UTF-8 text, one a character (see keysOfText). Returns how
    // many of its characters were refused, for the host to beep once for each.
    int pushText(std::string_view utf8);

    bool empty() const { return keys_.empty(); }
    std::size_t size() const { return keys_.size(); }

    // The key that will be read next; none when nothing is queued.
    std::optional<Key> peek() const;
    // Takes the key that was typed first; none when nothing is queued.
    std::optional<Key> take();
    // Drops every queued key.
    void clear() {
        keys_.clear();
        functionKeys_ = 0;
    }
    // Takes the first queued function-key press (its number), leaving the other keys queued
    // in their order; none when no function key is queued. The program asks at every step
    // of a drawing, so with none queued it answers without looking through a long paste.
    std::optional<int> takeFunctionKey();

  private:
    std::deque<Key> keys_;
    std::size_t functionKeys_ = 0;  // how many of keys_ are function keys
};

}  // namespace dumo::platform

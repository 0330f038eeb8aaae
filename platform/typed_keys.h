// What both hosts make of the keyboard: the keys of a typed text, and the queue of keys
// typed and not yet read.
#pragma once

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace dumo::platform {

// The keys of a typed UTF-8 text, one a character; none for a character that has no
// code page 437 form or is a control character (to be refused with a beep).
std::vector<std::optional<Key>> keysOfText(std::string_view utf8);

// Takes the first function-key press out of `queued`, leaving the other keys in order.
std::optional<int> takeFunctionKey(std::deque<Key>& queued);

}  // namespace dumo::platform

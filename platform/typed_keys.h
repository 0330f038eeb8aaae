// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every host makes of typed text: the keys it stands for. The queue they wait in is
// platform/key_queue.h.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace dumo::platform {

// The keys of a typed UTF-8 text, one a character; none for a character that has no
// code page 437 form or is a control character (to be refused with a beep).
std::vector<std::optional<Key>> keysOfText(std::string_view utf8);
// The key of one character typed, by its code point; none as above.
std::optional<Key> keyOfCharacter(char32_t codePoint);
// The same for the first character of `utf8`, taken off it: a long text is typed without
// a key kept for each of its characters.
std::optional<Key> nextTypedKey(std::string_view& utf8);

}  // namespace dumo::platform

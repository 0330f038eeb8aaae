// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/typed_keys.h"

#include "platform/cp437.h"

namespace dumo::platform {

// Every typed character passes one rule, whether text is turned into keys whole or one character
// at a time: its code page 437 byte must be at least 32 and not 127.
std::optional<Key> keyOfCharacter(char32_t codePoint) {
    const auto byte = toCp437(codePoint);
    if (byte && *byte >= 32 && *byte != 127) return Key::ofCharacter(*byte);
    return std::nullopt;
}

std::vector<std::optional<Key>> keysOfText(std::string_view utf8) {
    std::vector<std::optional<Key>> keys;
    std::size_t pos = 0;
    while (pos < utf8.size()) keys.push_back(keyOfCharacter(decodeUtf8(utf8, pos)));
    return keys;
}

std::optional<Key> nextTypedKey(std::string_view& utf8) {
    std::size_t pos = 0;
    const auto key = keyOfCharacter(decodeUtf8(utf8, pos));
    // decodeUtf8 has moved pos past the character, so a refused one is taken off too.
    utf8.remove_prefix(pos);
    return key;
}

}  // namespace dumo::platform

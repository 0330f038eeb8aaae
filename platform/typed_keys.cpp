// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/typed_keys.h"

#include "platform/cp437.h"

namespace dumo::platform {

std::optional<Key> nextTypedKey(std::string_view& utf8) {
    std::size_t pos = 0;
    const auto byte = toCp437(decodeUtf8(utf8, pos));
    utf8.remove_prefix(pos);
    if (byte && *byte >= 32 && *byte != 127) return Key::ofCharacter(*byte);
    return std::nullopt;
}

std::vector<std::optional<Key>> keysOfText(std::string_view utf8) {
    std::vector<std::optional<Key>> keys;
    while (!utf8.empty()) keys.push_back(nextTypedKey(utf8));
    return keys;
}

}  // namespace dumo::platform

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/typed_keys.h"

#include "platform/cp437.h"

namespace dumo::platform {

std::vector<std::optional<Key>> keysOfText(std::string_view utf8) {
    std::vector<std::optional<Key>> keys;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto byte = toCp437(decodeUtf8(utf8, pos));
        if (byte && *byte >= 32 && *byte != 127) {
            keys.push_back(Key::ofCharacter(*byte));
        } else {
            keys.push_back(std::nullopt);
        }
    }
    return keys;
}

}  // namespace dumo::platform

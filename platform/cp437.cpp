// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cp437.h"

namespace dumo::platform {

std::optional<std::string> utf8ToCp437(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto byte = toCp437(decodeUtf8(utf8, pos));
        if (!byte) return std::nullopt;
        out.push_back(static_cast<char>(*byte));
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    char bytes[4];
    out.append(bytes, encodeUtf8(cp, bytes));
}

std::string cp437ToUtf8(std::string_view cp437, CharacterSet set) {
    // Sized for the longest form at once, then cut to what was written.
    std::string out(cp437.size() * kMaxUtf8OfCp437, '\0');
    char* end = out.data();
    for (const char c : cp437)
        end += encodeUtf8(fromCp437(static_cast<unsigned char>(c), set), end);
    out.resize(static_cast<std::size_t>(end - out.data()));
    return out;
}

}  // namespace dumo::platform

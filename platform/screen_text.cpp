// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen_text.h"

#include <algorithm>

namespace dumo::platform {

namespace {
// Control bytes, the no-break blank, lines, corners, blocks and shades: not words.
bool isDrawingPiece(char32_t c) {
    return c < 0x20 || c == 0x7F || c == 0xA0 || (c >= 0x2500 && c <= 0x259F) || c == 0x25A0;
}
}  // namespace

std::string textRowWords(std::span<const unsigned char> row, CharacterSet set) {
    // Written in place, sized for the longest form, then cut to what was written.
    std::string out(row.size() * kMaxUtf8OfCp437, '\0');
    char* const begin = out.data();
    char* end = begin;
    std::size_t blanks = 0;  // held back until a word follows
    for (const unsigned char byte : row) {
        const char32_t c = fromCp437(byte, set);
        if (c == ' ' || isDrawingPiece(c)) {
            ++blanks;
            continue;
        }
        if (end != begin) end = std::fill_n(end, blanks, ' ');
        blanks = 0;
        end += encodeUtf8(c, end);
    }
    out.resize(static_cast<std::size_t>(end - begin));
    return out;
}

}  // namespace dumo::platform

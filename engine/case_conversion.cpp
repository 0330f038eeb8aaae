// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/case_conversion.h"

#include <array>
#include <utility>

namespace dumo::engine {

namespace {
// Small and capital accented letters of code page 850 (the bytes the program holds).
constexpr std::array<std::pair<unsigned char, unsigned char>, 30> kAccentedPairs = {{
    {135, 128}, {129, 154}, {130, 144}, {131, 182}, {132, 142}, {133, 183}, {134, 143}, {136, 210},
    {137, 211}, {138, 212}, {139, 216}, {140, 215}, {141, 222}, {145, 146}, {147, 226}, {148, 153},
    {149, 227}, {150, 234}, {151, 235}, {155, 157}, {160, 181}, {161, 214}, {162, 224}, {163, 233},
    {164, 165}, {198, 199}, {208, 209}, {228, 229}, {231, 232}, {236, 237},
}};

using CaseTable = std::array<unsigned char, 256>;

consteval CaseTable makeTable(bool upper, bool accented) {
    CaseTable table{};
    for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c);
    for (int c = 'a'; c <= 'z'; ++c) {
        if (upper) {
            table[c] = static_cast<unsigned char>(c - 'a' + 'A');
        } else {
            table[c - 'a' + 'A'] = static_cast<unsigned char>(c);
        }
    }
    if (accented) {
        for (const auto& [small, capital] : kAccentedPairs) {
            if (upper) {
                table[small] = capital;
            } else {
                table[capital] = small;
            }
        }
    }
    return table;
}

constexpr CaseTable kUpperA = makeTable(true, false);
constexpr CaseTable kUpperB = makeTable(true, true);
constexpr CaseTable kLowerA = makeTable(false, false);
constexpr CaseTable kLowerB = makeTable(false, true);

const CaseTable& upperTable(Edition e) {
    return e == Edition::B ? kUpperB : kUpperA;
}
const CaseTable& lowerTable(Edition e) {
    return e == Edition::B ? kLowerB : kLowerA;
}

bool isAscii(const std::string& text) {
    unsigned char any = 0;
    for (const char c : text) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

// Plain ASCII text, the usual case, takes a loop the compiler can run on many bytes at once.
void convertAscii(std::string& text, char first, char last, int shift) {
    for (char& c : text) c = static_cast<char>(c + ((c >= first && c <= last) ? shift : 0));
}

void convert(const CaseTable& table, std::string& text) {
    for (char& c : text) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
}
}  // namespace

unsigned char toUpper(Edition edition, unsigned char c) {
    return upperTable(edition)[c];
}

unsigned char toLower(Edition edition, unsigned char c) {
    return lowerTable(edition)[c];
}

void toUpperInPlace(Edition edition, std::string& text) {
    if (isAscii(text)) {
        convertAscii(text, 'a', 'z', 'A' - 'a');
    } else {
        convert(upperTable(edition), text);
    }
}

void toLowerInPlace(Edition edition, std::string& text) {
    if (isAscii(text)) {
        convertAscii(text, 'A', 'Z', 'a' - 'A');
    } else {
        convert(lowerTable(edition), text);
    }
}

std::string toUpper(Edition edition, std::string_view text) {
    std::string out(text);
    toUpperInPlace(edition, out);
    return out;
}

std::string toLower(Edition edition, std::string_view text) {
    std::string out(text);
    toLowerInPlace(edition, out);
    return out;
}

bool equalsInUpperCase(Edition edition, std::string_view text, std::string_view upper) {
    if (text.size() != upper.size()) return false;
    const CaseTable& table = upperTable(edition);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (table[static_cast<unsigned char>(text[i])] != static_cast<unsigned char>(upper[i])) {
            return false;
        }
    }
    return true;
}

std::string capitaliseFirst(Edition edition, std::string_view text) {
    std::string out(text);
    if (!out.empty())
        out[0] = static_cast<char>(toUpper(edition, static_cast<unsigned char>(out[0])));
    return out;
}

}  // namespace dumo::engine

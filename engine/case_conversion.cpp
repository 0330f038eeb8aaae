// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/case_conversion.h"

#include <array>
#include <span>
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

// Builds one 256-entry table at compile time, in one direction: `upper` chooses small to capital
// or the reverse, `accented` adds the code page pairs.
consteval CaseTable makeTable(bool upper, bool accented) {
    CaseTable table{};
    // Every byte first maps to itself, so digits, punctuation and letters already in the wanted
    // case pass through unchanged.
    for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c);
    for (int c = 'a'; c <= 'z'; ++c) {
        if (upper) {
            table[c] = static_cast<unsigned char>(c - 'a' + 'A');
        } else {
            table[c - 'a' + 'A'] = static_cast<unsigned char>(c);
        }
    }
    if (accented) {
        // The pair {130, 144} sets table[130] = 144 for upper case and table[144] = 130 for lower
        // case.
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
}  // namespace

constexpr CaseTable case_tables::kUpperA = makeTable(true, false);
constexpr CaseTable case_tables::kUpperB = makeTable(true, true);
constexpr CaseTable case_tables::kLowerA = makeTable(false, false);
constexpr CaseTable case_tables::kLowerB = makeTable(false, true);

namespace {
// Whole blocks of 16 bytes in one pass over a–z or A–Z that the compiler runs on many bytes
// at once; the bytes left over, and every byte when a block held one past ASCII (rare in a
// child's line), through the edition's table, which changes nothing the first pass made.
void convert(std::span<char> text, char first, const CaseTable& table) {
    constexpr std::size_t kBlock = 16;
    // A text of 37 bytes gives 32 here, and the last 5 go through the table.
    const std::size_t blocks = text.size() - text.size() % kBlock;
    // Collects the OR of the bytes as they were before conversion: its top bit is set exactly when
    // one of them was 0x80 or more.
    unsigned char any = 0;
    const int shift = first == 'a' ? 'A' - 'a' : 'a' - 'A';
    for (char& c : text.first(blocks)) {
        const auto u = static_cast<unsigned char>(c);
        any |= u;
        // The cast to unsigned char makes one comparison test both ends of the range. With first =
        // 'a', 'c' gives 2 and is shifted from 99 to 67, while 'A' gives -32, which wraps to 224
        // and stays as it is.
        c = static_cast<char>(u + (static_cast<unsigned char>(u - first) < 26 ? shift : 0));
    }
    const auto throughTable = [&table](std::span<char> part) {
        for (char& c : part) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    };
    throughTable(text.subspan(blocks));
    // The first pass leaves bytes past ASCII untouched, so they are still there for the table;
    // letters it has converted map to themselves.
    if (any >= 0x80) throughTable(text.first(blocks));
}

// Takes a span rather than a string so that appendInUpperCase can convert only the tail of a
// longer text.
void upperInPlace(Edition edition, std::span<char> text) {
    convert(text, 'a', upperCaseTable(edition));
}
}  // namespace

void toUpperInPlace(Edition edition, std::string& text) {
    upperInPlace(edition, text);
}

void toLowerInPlace(Edition edition, std::string& text) {
    convert(text, 'A', lowerCaseTable(edition));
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

// `upper` must be at least as long as `text`, since it is indexed without a check;
// equalsInUpperCase compares the lengths first. `upper` is not converted, so a small a-z letter in
// it never matches.
bool sameLengthEqualsInUpperCase(Edition edition, std::string_view text, std::string_view upper) {
    const CaseTable& table = upperCaseTable(edition);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (table[static_cast<unsigned char>(text[i])] != static_cast<unsigned char>(upper[i])) {
            return false;
        }
    }
    return true;
}

void appendInUpperCase(Edition edition, std::string& out, std::string_view text) {
    // The old length is taken before the append and marks where the new text begins; what `out`
    // held before keeps its case.
    const std::size_t from = out.size();
    out += text;
    upperInPlace(edition, std::span(out).subspan(from));
}

std::string capitaliseFirst(Edition edition, std::string_view text) {
    std::string out(text);
    capitaliseFirstInPlace(edition, out);
    return out;
}

void capitaliseFirstInPlace(Edition edition, std::string& text) {
    // An empty text has no first character and stays empty.
    if (!text.empty())
        text[0] = static_cast<char>(toUpper(edition, static_cast<unsigned char>(text[0])));
}

}  // namespace dumo::engine

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Upper and lower case. Edition A changes only a-z and A-Z; edition B also the accented
// letters, by their small and capital pairs of code page 850.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/cp437.h"

namespace dumo::engine {

enum class Edition { A, B };

// What the edition's bytes stand for: edition B's capitals of accented letters are letters.
constexpr platform::CharacterSet characterSet(Edition edition) {
    return edition == Edition::B ? platform::CharacterSet::AccentedCapitals
                                 : platform::CharacterSet::Cp437;
}

namespace case_tables {
extern const std::array<unsigned char, 256> kUpperA, kUpperB, kLowerA, kLowerB;
}

// The edition's upper and lower case of every byte, for a pass that does more than convert.
// Inline, with the byte's case, because every reply capitalises its first byte.
inline const std::array<unsigned char, 256>& upperCaseTable(Edition edition) {
    return edition == Edition::B ? case_tables::kUpperB : case_tables::kUpperA;
}
inline const std::array<unsigned char, 256>& lowerCaseTable(Edition edition) {
    return edition == Edition::B ? case_tables::kLowerB : case_tables::kLowerA;
}
inline unsigned char toUpper(Edition edition, unsigned char c) {
    return upperCaseTable(edition)[c];
}
inline unsigned char toLower(Edition edition, unsigned char c) {
    return lowerCaseTable(edition)[c];
}
void toUpperInPlace(Edition edition, std::string& text);
void toLowerInPlace(Edition edition, std::string& text);
std::string toUpper(Edition edition, std::string_view text);
std::string toLower(Edition edition, std::string_view text);
// Whether the upper-case form of `text` is `upper` (of the same length), without building it.
bool sameLengthEqualsInUpperCase(Edition edition, std::string_view text, std::string_view upper);
// Whether the upper-case form of `text` is `upper`, without building it. Most texts
// compared differ in length: that is seen here, without a call.
inline bool equalsInUpperCase(Edition edition, std::string_view text, std::string_view upper) {
    return text.size() == upper.size() && sameLengthEqualsInUpperCase(edition, text, upper);
}
// Appends `text` to `out` in upper case, building nothing else.
void appendInUpperCase(Edition edition, std::string& out, std::string_view text);
// The first character in upper case, the rest as it is.
std::string capitaliseFirst(Edition edition, std::string_view text);
void capitaliseFirstInPlace(Edition edition, std::string& text);

}  // namespace dumo::engine

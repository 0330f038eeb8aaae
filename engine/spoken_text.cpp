// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/spoken_text.h"

#include "engine/case_conversion.h"
#include "platform/cp437.h"

namespace dumo::engine {

namespace {
// The dotted name, with or without its last dot, reads as one word.
constexpr std::string_view kDottedName = "d.u.m.o";
constexpr std::string_view kName = "dumo";

bool isBlank(char c) {
    return c == ' ' || c == '\r' || c == '\n' || c == '\t';
}
}  // namespace

std::string spokenText(std::string_view cp437) {
    // Edition B's table knows every pair of small and capital letters the texts can hold.
    const std::string small = toLower(Edition::B, cp437);
    std::string said;
    for (std::size_t i = 0; i < small.size();) {
        if (isBlank(small[i])) {
            if (!said.empty() && said.back() != ' ') said += ' ';
            ++i;
        } else if (std::string_view(small).substr(i).starts_with(kDottedName)) {
            said += kName;
            i += kDottedName.size();
            if (i < small.size() && small[i] == '.') ++i;
        } else {
            said += small[i++];
        }
    }
    if (!said.empty() && said.back() == ' ') said.pop_back();
    return platform::cp437ToUtf8(said, platform::CharacterSet::Cp437);
}

}  // namespace dumo::engine

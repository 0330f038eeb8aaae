// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/spoken_text.h"

#include <array>

#include "engine/case_conversion.h"
#include "platform/cp437.h"

namespace dumo::engine {

namespace {

struct Reading {
    std::string_view written;  // in small letters, code page 437
    std::string_view said;
};

// Written forms the synthesiser would read wrong, and what it says instead: the name as
// one word, the keys of a yes-or-no question as the answer they stand for (not "esse barra
// enne"); "po'" is "poco" cut short, no accent; "+" joins, as in ">F9< (+ ENTER)". The
// first that matches at a place is taken.
constexpr std::array<Reading, 6> kPhrases = {{
    {"d.u.m.o.", "dumo"},
    {"d.u.m.o", "dumo"},
    {"(s/n?)", " sì o no?"_cp},
    {"(s/n)", " sì o no?"_cp},
    {"po'", "po'"},
    {"+", " e "},
}};

// An accent written as an apostrophe at the end of a word ("piu'", "perche'", "e'") is the
// accented vowel, stressed there. An apostrophe before a letter is an elision ("l'amico").
constexpr std::array<Reading, 6> kWordEnds = {{
    {"che'", "ché"_cp},
    {"a'", "à"_cp},
    {"e'", "è"_cp},
    {"i'", "ì"_cp},
    {"o'", "ò"_cp},
    {"u'", "ù"_cp},
}};

// Marks that are no words: around key names (">F10<"), quotes, joins. Each is a blank.
constexpr std::string_view kMarks = "<>@#*_=^|~[]{}\"/";

// Digits in a longer run than this are said one by one, not as one huge number.
constexpr std::size_t kLongestNumber = 4;

bool isBlank(char c) {
    return c == ' ' || c == '\r' || c == '\n' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// Small letters, accented ones (every code above ASCII the texts hold) included.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
}

// The reading that starts at `at`, if one does.
const Reading* readingAt(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    for (const Reading& r : kPhrases)
        if (rest.starts_with(r.written)) return &r;
    for (const Reading& r : kWordEnds) {
        const std::size_t end = at + r.written.size();
        if (rest.starts_with(r.written) && (end == text.size() || !isLetter(text[end]))) return &r;
    }
    return nullptr;
}

void addBlank(std::string& said) {
    if (!said.empty() && said.back() != ' ') said += ' ';
}

void append(std::string& said, std::string_view text) {
    for (const char c : text) c == ' ' ? addBlank(said) : said.push_back(c);
}

}  // namespace

std::string spokenText(std::string_view cp437) {
    // Edition B's table knows every pair of small and capital letters the texts can hold.
    const std::string small = toLower(Edition::B, cp437);
    std::string said;
    for (std::size_t i = 0; i < small.size();) {
        const char c = small[i];
        if (isBlank(c) || kMarks.find(c) != std::string_view::npos) {
            addBlank(said);
            ++i;
        } else if (const Reading* r = readingAt(small, i)) {
            append(said, r->said);
            i += r->written.size();
        } else if (isDigit(c)) {
            std::size_t end = i;
            while (end < small.size() && isDigit(small[end])) ++end;
            const bool oneByOne = end - i > kLongestNumber;
            for (std::size_t d = i; d < end; ++d) {
                if (oneByOne && d > i) said += ' ';
                said += small[d];
            }
            i = end;
        } else {
            said += c;
            ++i;
        }
    }
    if (!said.empty() && said.back() == ' ') said.pop_back();
    return platform::cp437ToUtf8(said, platform::CharacterSet::Cp437);
}

}  // namespace dumo::engine

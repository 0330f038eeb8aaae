// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/spoken_text.h"

#include <algorithm>
#include <array>
#include <span>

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

// The most bytes said for one byte read: a reading's said over its written, rounded up, or
// two for a digit of a long run (the digit and a blank). Every other byte read is said as at
// most one.
constexpr std::size_t mostSaidPerByte(std::span<const Reading> readings, std::size_t most) {
    for (const Reading& r : readings) {
        most = std::max(most, (r.said.size() + r.written.size() - 1) / r.written.size());
    }
    return most;
}
constexpr std::size_t kMostSaidPerByte = mostSaidPerByte(kWordEnds, mostSaidPerByte(kPhrases, 2));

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

// The text said, written into room made for the longest it can be: it is built a byte at a
// time for every answer, and a byte written into room made before asks nothing of the string.
class Said {
  public:
    explicit Said(std::size_t bytesRead) : text_(bytesRead * kMostSaidPerByte, '\0') {}

    void add(char c) { text_[size_++] = c; }
    // One blank between words, none at the start.
    void addBlank() {
        if (size_ > 0 && text_[size_ - 1] != ' ') add(' ');
    }
    void append(std::string_view text) {
        for (const char c : text) c == ' ' ? addBlank() : add(c);
    }
    // What was said, without a blank at the end.
    std::string_view text() const {
        const bool blankEnd = size_ > 0 && text_[size_ - 1] == ' ';
        return std::string_view(text_).substr(0, blankEnd ? size_ - 1 : size_);
    }

  private:
    std::string text_;
    std::size_t size_ = 0;
};

}  // namespace

std::string spokenText(std::string_view cp437) {
    // Edition B's table knows every pair of small and capital letters the texts can hold.
    const std::string small = toLower(Edition::B, cp437);
    Said said(small.size());
    for (std::size_t i = 0; i < small.size();) {
        const char c = small[i];
        if (isBlank(c) || kMarks.find(c) != std::string_view::npos) {
            said.addBlank();
            ++i;
        } else if (const Reading* r = readingAt(small, i)) {
            said.append(r->said);
            i += r->written.size();
        } else if (isDigit(c)) {
            std::size_t end = i;
            while (end < small.size() && isDigit(small[end])) ++end;
            const bool oneByOne = end - i > kLongestNumber;
            for (std::size_t d = i; d < end; ++d) {
                if (oneByOne && d > i) said.add(' ');
                said.add(small[d]);
            }
            i = end;
        } else {
            said.add(c);
            ++i;
        }
    }
    return platform::cp437ToUtf8(said.text(), platform::CharacterSet::Cp437);
}

}  // namespace dumo::engine

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One pass over a typed line that gives all the analysis reads from it: the line in upper
// case (and in lower case), how many of its characters are vowels and how many punctuation
// or digits, whether it holds a digit or a Q, whether one character comes three times in a
// row, and where the blanks are, for the keyword scan.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/case_conversion.h"

namespace dumo::engine {

// The blanks of a line's first kMarkedBytes bytes (more than the line editor takes): bit
// i % 64 of word i / 64 is set when byte i is a blank.
inline constexpr std::size_t kMarkedBytes = 256;
using BlankBits = std::array<std::uint64_t, kMarkedBytes / 64>;

// What the pass learnt of the upper-case line.
struct LineMarks {
    int vowels = 0;
    int punctuationAndDigits = 0;
    bool hasDigit = false;
    bool hasQ = false;
    bool tripled = false;  // one character three times in a row
    BlankBits blanks{};    // the line's own blanks (only its first kMarkedBytes bytes)
};

// Puts `line` in upper case into `upper` and marks the upper-case line. With
// `lowerInPlace`, `line` becomes the lower case of `upper` in the same pass.
LineMarks markLine(Edition edition, std::string& line, std::string& upper, bool lowerInPlace);
// markLine without SSSE3's shuffles (SSE2 on x86-64, byte by byte elsewhere): markLine's
// way on a processor without SSSE3, and the tests hold both to the same marks.
LineMarks markLineWithoutShuffles(Edition edition, std::string& line, std::string& upper,
                                  bool lowerInPlace);

}  // namespace dumo::engine

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/line_marks.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "platform/cp437.h"

namespace dumo::engine {

namespace {
// The marks worked out a character at a time, as the rules read.
LineMarks plainMarks(std::string_view upper) {
    constexpr std::string_view kPunctuation = " !£$%&/()=  ?^*#@-_.:,;<>\""_cp;
    LineMarks m;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const char c = upper[i];
        const bool digit = c >= '0' && c <= '9';
        m.punctuationAndDigits += kPunctuation.find(c) != std::string_view::npos || digit;
        m.vowels += std::string_view("AEIOUY").find(c) != std::string_view::npos;
        m.hasDigit |= digit;
        m.hasQ |= c == 'Q';
        m.tripled |= i >= 2 && c == upper[i - 1] && c == upper[i - 2];
        if (c == ' ' && i < kMarkedBytes) m.blanks[i / 64] |= std::uint64_t{1} << (i % 64);
    }
    return m;
}

// Lines of every length up to past kMarkedBytes, so that every place in a block and the
// partial last block are met: letters of both cases, digits, punctuation, blanks, the bytes
// next to the classes' ranges and a bit away from the vowels, runs of one character, and
// accented letters (bytes past ASCII) in none, few or many of the blocks.
std::string randomLine(std::mt19937& gen) {
    constexpr std::string_view kAscii =
        "abcdeiouyqzAEIOUYQZmMkK]}   0123456789!?.,;:'+@^_`[{~\x7F\x01/&\"#*()<>=-";
    constexpr std::string_view kAccented =
        "\x85\x8A\x82\x8D\x95\x97\x87\x80\x90\xB7\xD4\xDE\x9C\xFF";
    std::uniform_int_distribution<std::size_t> length(0, kMarkedBytes + 40),
        ascii(0, kAscii.size() - 1), accented(0, kAccented.size() - 1);
    const int accents = std::uniform_int_distribution<int>(0, 2)(gen);
    std::uniform_int_distribution<int> accent(0, accents == 0 ? 0 : accents == 1 ? 60 : 4);
    // Pairs often; triples often in some lines and seldom in others, so that a triple
    // seen where there is only a pair shows.
    std::uniform_int_distribution<int> triple(0, std::bernoulli_distribution()(gen) ? 12 : 900),
        pair(0, 3);
    std::string line;
    for (const std::size_t n = length(gen); line.size() < n;) {
        const char c =
            accents > 0 && accent(gen) == 0 ? kAccented[accented(gen)] : kAscii[ascii(gen)];
        line.append(triple(gen) == 0 ? 3 : pair(gen) == 0 ? 2 : 1, c);
    }
    return line;
}
}  // namespace

// The pass as the analysis takes it (SSSE3's shuffles where the processor has them), and in
// the instructions of every x86-64 processor.
using Pass = LineMarks (*)(Edition, std::string&, std::string&, bool);
class LineMarksOfEachPass : public ::testing::TestWithParam<Pass> {};
INSTANTIATE_TEST_SUITE_P(Passes, LineMarksOfEachPass,
                         ::testing::Values(&markLine, &markLineWithoutShuffles));

TEST_P(LineMarksOfEachPass, OnePassGivesTheCasesAndTheMarksOfACharacterAtATime) {
    const Pass pass = GetParam();
    std::mt19937 gen(2026);
    for (int i = 0; i < 20000; ++i) {
        const Edition e = i % 2 == 0 ? Edition::A : Edition::B;
        const std::string typed = randomLine(gen);
        const bool lowerInPlace = i % 3 != 0;
        std::string line = typed;
        std::string upper = "A LONGER LINE THAT WAS THERE BEFORE";
        const LineMarks m = pass(e, line, upper, lowerInPlace);
        const std::string expectedUpper = toUpper(e, typed);
        ASSERT_EQ(upper, expectedUpper) << '"' << typed << '"';
        ASSERT_EQ(line, lowerInPlace ? toLower(e, expectedUpper) : typed) << '"' << typed << '"';
        const LineMarks expected = plainMarks(expectedUpper);
        ASSERT_EQ(m.punctuationAndDigits, expected.punctuationAndDigits) << '"' << typed << '"';
        ASSERT_EQ(m.vowels, expected.vowels) << '"' << typed << '"';
        ASSERT_EQ(m.hasDigit, expected.hasDigit) << '"' << typed << '"';
        ASSERT_EQ(m.hasQ, expected.hasQ) << '"' << typed << '"';
        ASSERT_EQ(m.tripled, expected.tripled) << '"' << typed << '"';
        ASSERT_EQ(m.blanks, expected.blanks) << '"' << typed << '"';
    }
}

// Long lines: the byte counters of the blocks are summed before they overflow.
TEST_P(LineMarksOfEachPass, CountsHoldOverThousandsOfBlocks) {
    std::string line;
    for (int i = 0; i < 3000; ++i) line += "Ab1 q,\x85xyzE8.oUZ";  // 16 bytes, one accented
    for (int i = 0; i < 3000; ++i) line += "ab1 q,exyzE8.oUZ";     // all ASCII
    std::string upper;
    const LineMarks m = GetParam()(Edition::B, line, upper, true);
    EXPECT_EQ(m.punctuationAndDigits, 6000 * 5);
    EXPECT_EQ(m.vowels, 3000 * 5 + 3000 * 6);  // A, Y, E, O, U; in the second half also e
    EXPECT_TRUE(m.hasDigit);
    EXPECT_TRUE(m.hasQ);
    EXPECT_FALSE(m.tripled);
}

// Lines past 65535 characters of one class, every block of them through the tables (each
// holds a byte past ASCII): the counts of those bytes hold too, and none runs into the next.
TEST_P(LineMarksOfEachPass, CountsOfBytesPastAsciiHoldPast65535) {
    struct Case {
        std::string_view block;  // 16 bytes
        int blocks, punctuationAndDigits, vowels;
        bool hasDigit;
    };
    for (const Case& c : {
             Case{"\x9C\x9C\x9C\x9C\x9C\x9C\x9C\x9C\x9C\x9C\x9C\x9C\x9C\x9C\x9C\x9C", 4096, 65536,
                  0, false},  // the pound sign
             Case{"AEIOUYAEIOUYAEI\x9C", 4400, 4400, 66000, false},
         }) {
        std::string line;
        for (int i = 0; i < c.blocks; ++i) line += c.block;
        std::string upper;
        const LineMarks m = GetParam()(Edition::A, line, upper, false);
        EXPECT_EQ(m.punctuationAndDigits, c.punctuationAndDigits) << c.block;
        EXPECT_EQ(m.vowels, c.vowels) << c.block;
        EXPECT_EQ(m.hasDigit, c.hasDigit) << c.block;
        EXPECT_FALSE(m.hasQ) << c.block;
    }
}

}  // namespace dumo::engine

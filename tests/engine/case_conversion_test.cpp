// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "engine/case_conversion.h"
#include "platform/cp437.h"

namespace dumo::engine {

namespace {
std::string byteByByte(Edition e, bool upper, const std::string& text) {
    std::string out;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        out += static_cast<char>(upper ? toUpper(e, u) : toLower(e, u));
    }
    return out;
}
}  // namespace

// The whole-text conversions run many bytes at once on plain ASCII and fall back on the
// edition's table past it: each must give what the table gives byte by byte, whatever the
// length and wherever a byte past ASCII stands.
TEST(CaseConversion, WholeTextsConvertAsTheirBytesDo) {
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    for (const Edition e : {Edition::A, Edition::B}) {
        for (std::size_t length = 0; length <= 70; ++length) {
            const std::string plain =
                std::string("Mi piace la Scuola, ZIO! az AZ @[`{").substr(0, length % 36) +
                std::string(length / 36, 'q');
            for (std::size_t at = 0; at <= plain.size(); ++at) {
                for (const char odd : {'\x85', '\xB7', '\x7F', '\xFF'}) {
                    std::string text = plain;
                    text.insert(at, 1, odd);
                    for (const bool upper : {true, false}) {
                        std::string converted = text;
                        upper ? toUpperInPlace(e, converted) : toLowerInPlace(e, converted);
                        ASSERT_EQ(converted, byteByByte(e, upper, text));
                    }
                }
            }
        }
        std::string upper = all, lower = all;
        toUpperInPlace(e, upper);
        toLowerInPlace(e, lower);
        EXPECT_EQ(upper, byteByByte(e, true, all));
        EXPECT_EQ(lower, byteByByte(e, false, all));
        std::string appended = "ciao ";
        appendInUpperCase(e, appended, all);
        EXPECT_EQ(appended, "ciao " + byteByByte(e, true, all));
    }
    EXPECT_EQ(toUpper(Edition::B, std::string("\x85")), "\xB7");  // à becomes À in B only
    EXPECT_EQ(toUpper(Edition::A, std::string("\x85")), "\x85");
}

// Every accented small letter a child can type (code page 437 has it) becomes, in edition
// B, a byte that the edition's character set reads as its capital: what the screen draws
// and the files hold is the letter. Edition A leaves it small. ÿ has no capital there.
TEST(CaseConversion, EditionBsCapitalsOfAccentedLettersAreThoseLetters) {
    int letters = 0;
    for (int b = 128; b < 256; ++b) {
        const auto small = static_cast<unsigned char>(b);
        const char32_t letter = platform::fromCp437(small);
        if (letter < 0xE0 || letter > 0xFE || letter == 0xF7) continue;
        ++letters;
        const unsigned char capital = toUpper(Edition::B, small);
        EXPECT_EQ(platform::fromCp437(capital, characterSet(Edition::B)), letter - 0x20) << b;
        EXPECT_EQ(toLower(Edition::B, capital), small) << b;
        EXPECT_EQ(toUpper(Edition::A, small), small) << b;
    }
    EXPECT_EQ(letters, 24);
}

}  // namespace dumo::engine

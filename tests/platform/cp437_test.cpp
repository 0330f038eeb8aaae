// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/cp437.h"

#include <gtest/gtest.h>

namespace dumo::platform {

TEST(Cp437, LiteralsBecomeCodePageBytesAtCompileTime) {
    constexpr std::string_view text = "àèéìòù£"_cp;
    EXPECT_EQ(text, "\x85\x8A\x82\x8D\x95\x97\x9C");
    static_assert("città"_cp.size() == 5);
}

TEST(Cp437, Utf8ConversionRefusesCharactersWithoutACodePageForm) {
    EXPECT_EQ(utf8ToCp437("perché"), std::optional<std::string>("perch\x82"));
    EXPECT_EQ(utf8ToCp437("€"), std::nullopt);
    EXPECT_EQ(utf8ToCp437("È"), std::nullopt);  // capital E grave has no code page 437 form
}

TEST(Cp437, RoundTripsEveryByteThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(utf8ToCp437(cp437ToUtf8(all, CharacterSet::Cp437)), all);
}

// Edition B's capitals stand where code page 437 has box pieces and Greek letters; every
// other byte reads the same in both sets.
TEST(Cp437, AccentedCapitalsReadAsLettersOnlyInTheirSet) {
    EXPECT_EQ(cp437ToUtf8("CITT\xB7 \xD4 PI\xEB", CharacterSet::AccentedCapitals), "CITTÀ È PIÙ");
    EXPECT_EQ(cp437ToUtf8("CITT\xB7 \xD4 PI\xEB", CharacterSet::Cp437), "CITT╖ ╘ PIδ");
    int differing = 0;
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        if (fromCp437(byte, CharacterSet::AccentedCapitals) != fromCp437(byte)) ++differing;
    }
    EXPECT_EQ(differing, static_cast<int>(kAccentedCapitals.size()));
}

// Only the shortest form of a code point is UTF-8: a longer one (here "h" in two bytes or
// three), a surrogate half or a code point beyond U+10FFFF is refused, as a broken
// sequence is.
TEST(Cp437, OverlongAndOutOfRangeSequencesAreNotDecoded) {
    for (const char* bad : {"\xC1\xA8", "\xC0\x80", "\xE0\x81\xA8", "\xF0\x80\x81\xA8",
                            "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(utf8ToCp437(bad), std::nullopt) << bad;
        std::size_t pos = 0;
        EXPECT_EQ(decodeUtf8(bad, pos), kNotDecoded) << bad;
    }
    for (const char* good : {"\xC2\xA0", "\xE0\xA0\x80", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF"}) {
        std::size_t pos = 0;
        EXPECT_NE(decodeUtf8(good, pos), kNotDecoded) << good;
    }
}

}  // namespace dumo::platform

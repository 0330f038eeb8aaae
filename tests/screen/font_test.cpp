// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/font.h"

#include <gtest/gtest.h>

namespace dumo::screen {

TEST(Font, PinnedGlyphsMatchThePcDesign) {
    EXPECT_EQ(kFont['A'], (Glyph{0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00}));
    EXPECT_EQ(kFont['g'], (Glyph{0x00, 0x00, 0x76, 0xCC, 0xCC, 0x7C, 0x0C, 0xF8}));
    EXPECT_EQ(kFont[0x85], (Glyph{0xE0, 0x00, 0x78, 0x0C, 0x7C, 0xCC, 0x7E, 0x00}));  // à
    EXPECT_EQ(kFont[0x9C], (Glyph{0x38, 0x6C, 0x64, 0xF0, 0x60, 0xE6, 0xFC, 0x00}));  // £
    EXPECT_EQ(kFont[' '], (Glyph{}));
}

// Edition B's capitals are letters of their own: no glyph of code page 437 looks like one,
// none like another, each stands on the line as the other capitals do, and the Cp437 set
// keeps the box pieces at those codes.
TEST(Font, AccentedCapitalsHaveGlyphsOfTheirOwn) {
    using platform::CharacterSet;
    ASSERT_EQ(kAccentedCapitalGlyphs.size(), platform::kAccentedCapitals.size());
    for (std::size_t i = 0; i < kAccentedCapitalGlyphs.size(); ++i) {
        const auto& [code, glyph] = kAccentedCapitalGlyphs[i];
        EXPECT_EQ(code, platform::kAccentedCapitals[i].code);
        EXPECT_EQ(&glyphOf(CharacterSet::AccentedCapitals, code), &glyph);
        EXPECT_EQ(glyphOf(CharacterSet::Cp437, code), kFont[code]);
        EXPECT_EQ(glyph[7], 0) << int{code};
        EXPECT_NE(glyph[0], 0) << int{code};  // the accent, on the top row
        for (const Glyph& other : kFont) EXPECT_NE(glyph, other) << int{code};
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(glyph, kAccentedCapitalGlyphs[j].glyph) << int{code};
    }
    EXPECT_EQ(glyphOf(CharacterSet::AccentedCapitals, 0x90), kFont[0x90]);  // É
}

}  // namespace dumo::screen

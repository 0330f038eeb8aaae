// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dumo::platform {

TEST(ScreenText, ARowBecomesItsWordsInUtf8) {
    struct Case {
        const char* what;
        std::string cells;  // code page 437 bytes, '\0' where nothing was printed
        CharacterSet set;
        std::string words;
    };
    using namespace std::string_literals;
    const std::vector<Case> cases = {
        {"blanks at the ends go", "   (S/N?)  "s, CharacterSet::Cp437, "(S/N?)"},
        {"blanks inside stay", "PD  3/10/97"s, CharacterSet::Cp437, "PD  3/10/97"},
        {"unprinted cells are blanks", "ab\0\0cd\0"s, CharacterSet::Cp437, "ab  cd"},
        {"accented letters", "citt\x85 \x8A"s, CharacterSet::Cp437, "città è"},
        {"box pieces and shades go", "\xC9\xCD A \xB3 B \xB0\xDB\xFE"s, CharacterSet::Cp437,
         "A   B"},
        {"control bytes and the no-break blank go", "\x01x\x1Fy\xFF"s, CharacterSet::Cp437, "x y"},
        // Edition B's accented capitals stand where code page 437 has box pieces.
        {"accented capitals", "PERCH\xD4 \xB7"s, CharacterSet::AccentedCapitals, "PERCHÈ À"},
        {"an empty row", std::string(80, '\0'), CharacterSet::Cp437, ""},
        // The longest a row's words can be: every cell a character of three UTF-8 bytes.
        {"a full row of the longest characters", std::string(80, '\xF0'), CharacterSet::Cp437,
         [] {
             std::string all;
             for (int i = 0; i < 80; ++i) all += "≡";
             return all;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<unsigned char> row(c.cells.begin(), c.cells.end());
        EXPECT_EQ(textRowWords(row, c.set), c.words);
    }
}

}  // namespace dumo::platform

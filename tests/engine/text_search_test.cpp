// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/text_search.h"

#include <gtest/gtest.h>

#include <string>

namespace dumo::engine {

namespace {
// A text over three bytes, so that the first and the last byte sought stand at many places
// where the rest differs: the text of `seed` by a fixed walk.
std::string walk(std::size_t length, unsigned seed) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        seed = seed * 1103515245U + 12345U;
        text += "AB "[(seed >> 16) % 3];
    }
    return text;
}
}  // namespace

// Every text up to 70 bytes (the 16 places of a block and the last block that overlaps the
// one before, on both sides), every length sought, taken from the text itself and made up.
TEST(TextSearch, FindsWhatTheLibraryFinds) {
    for (std::size_t length = 0; length <= 70; ++length) {
        const std::string text = walk(length, static_cast<unsigned>(length));
        for (std::size_t n = 0; n <= 20; ++n) {
            for (std::size_t from = 0; from + n <= length; from += 7) {
                const std::string sought = text.substr(from, n);
                ASSERT_EQ(findText(text, sought), text.find(sought)) << text << '|' << sought;
            }
            const std::string madeUp = walk(n, static_cast<unsigned>(n + 100));
            ASSERT_EQ(findText(text, madeUp), text.find(madeUp)) << text << '|' << madeUp;
        }
    }
}

TEST(TextSearch, FindsTheFirstPlaceAndAtTheVeryEnd) {
    const std::string text = "HO VISTO UN FILM E UN FILM, PIU' UN FILM BELLO";
    EXPECT_EQ(findText(text, " UN FILM"), 8U);
    EXPECT_EQ(findText(text, "BELLO"), text.size() - 5);
    EXPECT_EQ(findText(text, "BELLA"), std::string_view::npos);
    EXPECT_EQ(findText(text, "O"), 1U);
    EXPECT_EQ(findText(text, text), 0U);
    EXPECT_EQ(findText(text, text + " "), std::string_view::npos);
}

}  // namespace dumo::engine

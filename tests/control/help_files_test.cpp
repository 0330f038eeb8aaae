// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control/help_files.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace dumo::control {
namespace {

using Fields = std::vector<std::string>;

// Commas and line ends both separate fields, blanks before a field are dropped, and quotes protect
// the comma in "tre, quattro". The empty line counts as an empty field, so five fields come out.
// "fine" ends the list without joining it, and "nascosto" after it is not read.
TEST(HelpFields, EditionBReadsFieldsUpToFine) {
    const auto help =
        readHelpFields("Uno, due\r\n  \"tre, quattro\"\r\n\r\n   cinque\r\nfine\r\nnascosto\r\n",
                       engine::Edition::B);
    EXPECT_TRUE(help.complete);
    EXPECT_EQ(help.fields, (Fields{"Uno", "due", "tre, quattro", "", "cinque"}));
}

TEST(HelpFields, LineFeedsAloneEndLinesToo) {
    const auto help = readHelpFields("a\nb, c\n\nfine\n", engine::Edition::B);
    EXPECT_TRUE(help.complete);
    EXPECT_EQ(help.fields, (Fields{"a", "b", "c", ""}));
}

TEST(HelpFields, FineFirstGivesNothingToShow) {
    const auto help = readHelpFields("fine\r\ntesto\r\n", engine::Edition::B);
    EXPECT_TRUE(help.complete);
    EXPECT_TRUE(help.fields.empty());
}

// In edition B a field must be exactly "fine" to complete the text. An unclosed quote before the
// word or more text after it on the line spoils the match, while the end of the text serves as
// well as a line end.
TEST(HelpFields, MissingFineIsIncomplete) {
    EXPECT_FALSE(readHelpFields("uno\r\ndue\r\n", engine::Edition::B).complete);
    EXPECT_FALSE(readHelpFields("", engine::Edition::B).complete);
    EXPECT_FALSE(readHelpFields("uno\r\n\"fine\r\n", engine::Edition::B).complete);
    EXPECT_FALSE(readHelpFields("uno\r\nfine sì\r\n", engine::Edition::B).complete);
    EXPECT_TRUE(readHelpFields("uno\r\nfine", engine::Edition::B).complete);
}

TEST(HelpFields, QuotedFieldKeepsCommasAndLineBreaks) {
    const auto help = readHelpFields("\"Riga uno, ancora\r\nriga due\"  resto, x\r\nfine\r\n",
                                     engine::Edition::B);
    // Inside the quotes CR LF is kept as a single CR. What follows the closing quote is dropped up
    // to the comma, so "resto" is lost and "x" is the next field.
    EXPECT_EQ(help.fields, (Fields{"Riga uno, ancora\rriga due", "x"}));
}

TEST(HelpFields, EditionAReadsTheFirstFieldOnly) {
    // No "fine" is needed in edition A: the comma ends the one field that is read.
    const auto help = readHelpFields("  Primo, secondo\r\nterzo\r\n", engine::Edition::A);
    EXPECT_TRUE(help.complete);
    EXPECT_EQ(help.fields, (Fields{"Primo"}));
}

TEST(HelpText, Utf8AndCodePage437BothReadRight) {
    EXPECT_EQ(decodeHelpText("perch\xC3\xA8 cos\xC3\xAC"), "perchè così"_cp);
    EXPECT_EQ(decodeHelpText("perch\x8A cos\x8D"), "perchè così"_cp);
    EXPECT_EQ(decodeHelpText("solo ASCII"), "solo ASCII");
    EXPECT_EQ(decodeHelpText("\xEF\xBB\xBFperch\xC3\xA8"), "perchè"_cp);
    // Valid UTF-8 with a character that code page 437 lacks: shown as a question mark.
    EXPECT_EQ(decodeHelpText("caf\xC3\xA9 \xE2\x82\xAC"), "café ?"_cp);
}

}  // namespace
}  // namespace dumo::control

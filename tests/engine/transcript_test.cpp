// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/transcript.h"

#include <gtest/gtest.h>

#include "engine/case_conversion.h"
#include "platform/cp437.h"

namespace dumo::engine {

TEST(Transcript, HeaderCarriesNameDateAndTime) {
    const std::string header = buildTranscriptHeader("Luca", {1997, 10, 3, 9, 5, 7});
    EXPECT_EQ(header,
              "DUMO di S. Ferlo - VERS. PD  3/10/97\r"
              "REGISTRAZIONE DEL DIALOGO TRA D.U.M.O. E Luca\r"
              "IN DATA: 10-03-1997ALLE ORE: 09:05:07\r\r\r");
}

TEST(Transcript, LinesAreIntroducedByCarriageReturns) {
    Transcript transcript;
    appendUserLine(transcript, "Luca", "Ciao a tutti");
    appendReply(transcript, "Perchè?"_cp);
    ReplyText reply;
    reply = "Ciao!";
    appendReply(transcript, reply);
    EXPECT_EQ(transcript, "\rLuca - Ciao a tutti\rDUMO:- Perch\x8A?\rDUMO:- Ciao!");
    EXPECT_EQ(reply, "Ciao!");
}

// Lines of every length the copy treats apart, long past the first room, keep every byte
// of what stood before them; a cleared transcript starts again from nothing.
TEST(Transcript, KeepsEveryLineAsItGrows) {
    Transcript transcript;
    std::string expected;
    for (int round = 0; round < 4; ++round) {
        for (std::size_t length = 0; length <= 150; ++length) {
            std::string line;
            for (std::size_t i = 0; i < length; ++i)
                line += static_cast<char>('0' + (i + length) % 60);
            appendUserLine(transcript, "Luca", line);
            appendReply(transcript, line);
            expected += "\rLuca - " + line + "\rDUMO:- " + line;
        }
    }
    ASSERT_GT(expected.size(), 40000U);
    EXPECT_EQ(transcript, expected);
    transcript.clear();
    EXPECT_TRUE(transcript.empty());
    transcript = "\rAMICO - Ciao";
    EXPECT_EQ(transcript, "\rAMICO - Ciao");
}

TEST(Transcript, PrintableFormEndsEveryLineWithCrLfInUtf8) {
    const std::string text =
        printableTranscript("H1\rH2\r\r", "\rLuca - è"_cp, "\r\r", platform::CharacterSet::Cp437);
    EXPECT_EQ(text, "H1\r\nH2\r\n\r\n\r\n\r\nLuca - \xC3\xA8\r\n\r\n\r\n\r\n");
}

// Edition B's capital of è is printed as the letter; edition A has none, so the byte is
// the frame piece it always was.
TEST(Transcript, PrintableFormWritesTheEditionsAccentedCapitals) {
    const std::string_view reply = "\rDUMO:- LA CITT\xB7 \xD4 PI\xEB BELLA";
    EXPECT_EQ(printableTranscript("", reply, "", characterSet(Edition::B)),
              "\r\n\r\nDUMO:- LA CITTÀ È PIÙ BELLA\r\n\r\n");
    EXPECT_EQ(printableTranscript("", reply, "", characterSet(Edition::A)),
              "\r\n\r\nDUMO:- LA CITT╖ ╘ PIδ BELLA\r\n\r\n");
}

}  // namespace dumo::engine

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "responders/answers.h"

#include "platform/cp437.h"
#include "responders/reply_test_support.h"

namespace dumo::responders {

using dumo::testing::pick;
using dumo::testing::ReplySession;
using engine::Topic;

// Checks the replies to a yes or no, to a phrase with a possessive and to messages that address
// the program. Each test puts topic, message and matched fragment into a ReplySession, fixes the
// random draws so that a known row is chosen, runs one responder on the session and reads the
// reply back from the state, often with the face or the word memory. A second call on the same
// session sees what the first one left there, so the order of such calls counts.
struct YesNoCase {
    std::string message;
    bool yes;
    engine::Edition edition = engine::Edition::B;
};

class YesOrNo : public ::testing::TestWithParam<YesNoCase> {};

TEST_P(YesOrNo, TakesTheYesOrTheNoTexts) {
    const YesNoCase& c = GetParam();
    ReplySession t(Topic::YesNo, c.message, "", c.edition);
    // Row 7 of 10 quotes nothing, so the reply depends only on how the message was classed. The
    // draw is 7.5 / 10 = 0.75, and 0.75 x 10 has the integer part 7.
    t.draws({pick(7, 10)});
    replyYesNo(t.session);
    EXPECT_EQ(t.state().reply, c.yes ? "Risposta positiva, bene!" : "Risposta negativa, bene!");
    EXPECT_EQ(t.state().faceExpression, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, YesOrNo,
    ::testing::Values(YesNoCase{"Si", true}, YesNoCase{"si", true}, YesNoCase{"SI", true},
                      // The accented affirmative is a yes too, in either case of its S; in
                      // edition B also with the capital accented I (code 222).
                      YesNoCase{std::string("sì"_cp), true}, YesNoCase{std::string("Sì"_cp), true},
                      YesNoCase{"S\xDE", true},
                      YesNoCase{std::string("Sì"_cp), true, engine::Edition::A},
                      YesNoCase{"NO", false}, YesNoCase{"no", false}, YesNoCase{"o", false},
                      YesNoCase{std::string("ìno"_cp), false}, YesNoCase{"", false},
                      YesNoCase{"SI'", false}));

TEST(YesOrNo, EchoesTheAnswerAsTyped) {
    ReplySession t(Topic::YesNo, "Si");
    t.draws({pick(1, 10)});
    replyYesNo(t.session);
    EXPECT_EQ(t.state().reply, "Si!");
    t.draws({pick(0, 10), pick(0, 3)});
    // The message is still "Si" from the constructor; only the draws and the name change before
    // the second call.
    t.state().userName = "Luca";
    replyYesNo(t.session);
    EXPECT_EQ(t.state().reply, "Luca, dici Si... Va bene");
}

struct PossessiveCase {
    std::string message;
    std::string phrase;
};

class PossessivePhrase : public ::testing::TestWithParam<PossessiveCase> {};

TEST_P(PossessivePhrase, IsSwappedAndCut) {
    const PossessiveCase& c = GetParam();
    ReplySession t(Topic::Possessive, c.message, " MIO ");
    t.draws({pick(5, 11)});
    replyPossessive(t.session);
    EXPECT_EQ(t.state().reply, c.phrase + "... Davvero?");
    // The memory keeps the swapped and cut phrase behind one blank, not the words as typed.
    EXPECT_EQ(t.state().wordMemory, " " + c.phrase);
    EXPECT_EQ(t.state().faceExpression, 2);
}

// The phrase starts at the possessive that was found, and what stands before it is lost. The
// search goes word by word, not by place: in "una cosa tua e mia" the later "mia" wins and becomes
// "tua", whereas starting from the first "tua" would have given a longer phrase.
INSTANTIATE_TEST_SUITE_P(
    Cases, PossessivePhrase,
    ::testing::Values(
        // "il " is dropped, "mio" swapped, the cut falls before the blank after the tenth.
        PossessiveCase{std::string("il mio cane è bello"_cp), std::string("tuo cane è"_cp)},
        // The four-letter words come first: "tuoi" is not "tuo" and an "i".
        PossessiveCase{"i tuoi amici sono simpatici", "miei amici"},
        // A "mio" inside a longer word is found first.
        PossessiveCase{"guido il camion mio", "tuon mio"},
        PossessiveCase{"la mia bici", "tua bici"}, PossessiveCase{"il cane mio", "tuo"},
        PossessiveCase{"una cosa tua e mia", "tua"},
        PossessiveCase{"le tue scarpe nuove rosse", "mie scarpe"},
        // Seven characters or fewer: whole, without swap or cut.
        PossessiveCase{"mia zia", "mia zia"}));

TEST(Possessive, APhraseSaidAgainDrawsFromFourToTenAndIsNotKeptTwice) {
    ReplySession t(Topic::Possessive, "la mia bici", " MIA ");
    t.state().wordMemory = " tua bici";
    // The phrase is already in the memory, so the draw of 0 in 11 is set aside and a second draw
    // in 7 is counted from 4: 4 + 6 = row 10.
    t.draws({pick(0, 11), pick(6, 7)});
    replyPossessive(t.session);
    EXPECT_EQ(t.state().reply, "tua bici... interessante!");
    EXPECT_EQ(t.state().wordMemory, " tua bici");
}

TEST(AboutMe, QuotesTheFragmentWithItsBlanks) {
    ReplySession t(Topic::AboutMe, "tu sei un computer", " TU ");
    t.draws({pick(8, 15)});
    replyAboutMe(t.session);
    EXPECT_EQ(t.state().reply, "AMICO,la parola > TU < si riferisce a me?");
    EXPECT_EQ(t.state().faceExpression, 1);
}

TEST(AboutMe, LeavesTheHighDrawsToTheGeneralRepliesUnderItsOwnTopic) {
    ReplySession t(Topic::AboutMe, "tu sei simpatico", " TU ");
    // About me 12; general r 50, composite 2, 3, 1.
    t.draws({pick(12, 15), pick(50, 100), pick(2, 15), pick(3, 16), pick(1, 13)});
    replyAboutMe(t.session);
    EXPECT_EQ(t.state().reply, "AMICO... Interessante!");
    EXPECT_EQ(t.state().faceExpression, 2);
    // The 2 is the composite's first piece, filed under AboutMe because the topic of the session
    // does not change on the way to the general replies.
    EXPECT_EQ(engine::lastVariantOf(t.state(), Topic::AboutMe), 2);
    EXPECT_EQ(engine::lastVariantOf(t.state(), Topic::None), 0);
}

}  // namespace dumo::responders

namespace dumo::responders {
// GoogleTest finds this by the type of its argument, so it must stay in the namespace of
// YesNoCase. The edition is not printed: the two "Sì" cases look alike and differ only by the
// index in the test name.
void PrintTo(const YesNoCase& c, std::ostream* os) {
    *os << '"' << c.message << '"';
}
void PrintTo(const PossessiveCase& c, std::ostream* os) {
    *os << '"' << c.message << '"';
}
}  // namespace dumo::responders

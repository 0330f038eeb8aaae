// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "responders/numbers_and_verbs.h"

#include "responders/reply_test_support.h"

namespace dumo::responders {

using dumo::testing::pick;
using dumo::testing::ReplyCase;
using engine::Topic;

// Checks the replies that turn a matched verb stem into an infinitive and those that talk about a
// number in the message. The verb cases follow wholly from fragment and draws and go through
// expectReply. The number cases build their own session, since the digit named also depends on the
// keyword topic in the state, which must be set before the responder runs.
class Verbs : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(Verbs, RebuildTheInfinitiveFromTheStem) {
    dumo::testing::expectReply(GetParam());
}

// The matched stem brings a leading blank and the ending adds a trailing one, which explains the
// double blanks: "Preferisci " + " GIOCARE " + " o " gives two on each side. Row 7 then repeats
// the verb without its blanks, right before the question mark.
INSTANTIATE_TEST_SUITE_P(
    Rows, Verbs,
    ::testing::Values(ReplyCase{"7",
                                replyVerb,
                                Topic::Verb,
                                "gioco a palla",
                                " GIOC",
                                {pick(7, 11)},
                                "Preferisci  GIOCARE  o GIOCARE?",
                                3},
                      ReplyCase{"1",
                                replyVerb,
                                Topic::Verb,
                                "disegno",
                                " DISEGN",
                                {pick(1, 11)},
                                "Come si fa a  DISEGNARE ?",
                                3},
                      // The verb's own trailing blank separates it from "con me".
                      ReplyCase{"8",
                                replyVerb,
                                Topic::Verb,
                                "mangio",
                                " MANGI",
                                {pick(8, 11)},
                                "Potresti  MANGIARE con me?"},
                      ReplyCase{"other",
                                replyVerb,
                                Topic::Verb,
                                "canto",
                                " CANT",
                                {pick(10, 11)},
                                "Mi piace  CANTARE !"}));

// The fragment "0" alone does not tell whether a zero was typed; the keyword topic decides. With
// Numbers, "ho 20 anni" names 0, the matched digit, and not the 2 that comes first. With Question,
// "abito al 68" names 6, the first digit of the message. One digit is named, not the whole number.
struct NumberCase {
    std::string message;
    std::string fragment;
    Topic keywordTopic;  // Question: the scan stopped at its end marker
    std::string named;
};

class NumberNamed : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberNamed, RowThreeNamesTheNumberOfTheMessage) {
    const NumberCase& c = GetParam();
    dumo::testing::ReplySession t(Topic::Numbers, c.message, c.fragment);
    // The constructor sets the topic code but not the keyword topic, so it is set here; the topic
    // code stays Numbers in all cases.
    t.state().keywordTopic = c.keywordTopic;
    t.draws({pick(3, 10), pick(1, 3)});
    replyNumbers(t.session);
    EXPECT_EQ(t.state().reply, "Il numero " + c.named + " non mi piace");
    EXPECT_EQ(t.state().faceExpression, 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberNamed,
                         ::testing::Values(NumberCase{"ho 10 anni", "1", Topic::Numbers, "1"},
                                           // The digit row "0" matched: it is a real zero.
                                           NumberCase{"ho 20 anni", "0", Topic::Numbers, "0"},
                                           // No digit row matched: the message's own digit.
                                           NumberCase{"ho 4 anni", "0", Topic::Question, "4"},
                                           NumberCase{"abito al 68", "0", Topic::Question, "6"}));

TEST(Numbers, EchoesKeepTheDigitsInLowerCase) {
    dumo::testing::ReplySession t(Topic::Numbers, "ho 10 anni e mezzo", "1");
    t.draws({pick(4, 10)});
    replyNumbers(t.session);
    EXPECT_EQ(t.state().reply, "Anni e mezzo NUMERI! ...12332454678...");
    t.draws({pick(5, 10)});
    // The call returns a reference, so this clears the variant kept from the first reply. The draw
    // of 5 is then judged without regard to the row 4 used before it on this session.
    engine::lastVariantOf(t.state(), Topic::Numbers) = 0;
    replyNumbers(t.session);
    EXPECT_EQ(t.state().reply,
              "ho 10 anni e mezzo? Quando tocchi un numero sento un fastidioso rumore...");
}

}  // namespace dumo::responders

namespace dumo::responders {
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << '"' << c.message << '"';
}
}  // namespace dumo::responders

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "responders/general_replies.h"

#include "platform/cp437.h"
#include "responders/reply_test_support.h"

namespace dumo::responders {

using dumo::testing::pick;
using dumo::testing::ReplyCase;
using dumo::testing::ReplySession;
using engine::Topic;

// Checks the replies that serve when no special topic decides, and those that quote a phrase from
// its article on. In replyGeneral a draw r of 100 and the length of the message choose between the
// long, short, not understood, acknowledging and composite replies, and the chosen one then takes
// its own draws from the same list. The tables run through expectReply, while the article tests
// set up their sessions themselves because they also look at the word memory. The last variant and
// the word memory live in the state, so a repeated call can give another row.
const std::string kSeventyOne(71, 'a');
// Exactly 70 characters, the last of them a blank, against the 71 of kSeventyOne. At r 69 the 71
// characters get a long reply and these 70 a composite one, so the pair pins the limit; shortening
// either string would leave it untested.
const std::string kSeventy = std::string(69, 'a') + " ";

// One fixture serves the three tables Choice, Composite and Acknowledge. The r values in them sit
// on the edges: for the 12 characters of "vado al mare", 25 still acknowledges and 26 goes to the
// composite.
class GeneralReplies : public ::testing::TestWithParam<ReplyCase> {};

// The case names its own responder. Rows that enter through replyGeneral must list r first, while
// those that call replyAcknowledge start with the first piece, drawn in 12, and then the second,
// drawn in 33. The draws are taken strictly in order, so one left out or added shifts all that
// follow and the reply changes for no visible reason.
TEST_P(GeneralReplies, ChooseByChanceAndLengthThenJoinThePieces) {
    dumo::testing::expectReply(GetParam());
}

// The first draw r (0..99) and the length choose; then the chosen responder draws.
INSTANTIATE_TEST_SUITE_P(
    Choice, GeneralReplies,
    ::testing::Values(
        ReplyCase{"long",
                  replyGeneral,
                  Topic::None,
                  kSeventyOne,
                  "0",
                  {pick(69, 100), pick(3, 8), pick(1, 11)},
                  " Mi piace sentire un discorso lungo!",
                  0},
        ReplyCase{"70 is not long",
                  replyGeneral,
                  Topic::None,
                  kSeventy,
                  "0",
                  {pick(69, 100), pick(7, 15), pick(5, 16), pick(1, 13)},
                  " Sei forte! ",
                  2},
        ReplyCase{"long but r 70",
                  replyGeneral,
                  Topic::None,
                  kSeventyOne,
                  "0",
                  {pick(70, 100), pick(7, 15), pick(5, 16), pick(1, 13)},
                  " Sei forte! ",
                  2},
        ReplyCase{"short",
                  replyGeneral,
                  Topic::None,
                  "boh boh",
                  "0",
                  {pick(0, 100), pick(1, 11)},
                  "Hai detto: boh boh... In che senso?",
                  3},
        ReplyCase{"10 is not short",
                  replyGeneral,
                  Topic::None,
                  "boh boh ah",
                  "0",
                  {pick(69, 100), pick(7, 15), pick(3, 16), pick(1, 13)},
                  " Interessante!"},
        // A farewell taken back leaves the message empty: short, and a piece of a yes/no.
        ReplyCase{
            "empty", replyGeneral, Topic::None, "", "0", {pick(10, 100), pick(1, 10)}, "!", 2},
        ReplyCase{"r 96",
                  replyGeneral,
                  Topic::None,
                  "boh boh",
                  "0",
                  {pick(96, 100), pick(8, 16)},
                  "Scusami ma io non ho proprio capito quello che mi hai detto",
                  3},
        ReplyCase{"r 25",
                  replyGeneral,
                  Topic::None,
                  "vado al mare",
                  "0",
                  {pick(25, 100), pick(5, 12), pick(24, 33)},
                  "Ti ringrazio ",
                  2},
        ReplyCase{"r 26",
                  replyGeneral,
                  Topic::None,
                  "vado al mare",
                  "0",
                  {pick(26, 100), pick(5, 15), pick(9, 16), pick(1, 13)},
                  "vado al mare? Davvero?",
                  2}));

// The composite: first piece (anti-repeat), second piece, last chance.
INSTANTIATE_TEST_SUITE_P(
    Composite, GeneralReplies,
    ::testing::Values(
        ReplyCase{"name and comment",
                  replyGeneral,
                  Topic::None,
                  "ho visto un film molto bello",
                  "0",
                  {pick(50, 100), pick(2, 15), pick(3, 16), pick(1, 13)},
                  "Luca... Interessante!",
                  2,
                  "Luca"},
        ReplyCase{"tail in capitals",
                  replyGeneral,
                  Topic::None,
                  "ho visto un film molto bello",
                  "0",
                  {pick(50, 100), pick(4, 15), pick(0, 16), pick(1, 13)},
                  "MOLTO BELLO? Sono stupito!"},
        ReplyCase{"last word, line break",
                  replyGeneral,
                  Topic::None,
                  "ho visto un film molto bello",
                  "0",
                  {pick(50, 100), pick(12, 15), pick(12, 16), pick(1, 13)},
                  "BELLO?\r Ti ascolto... "},
        ReplyCase{"second piece drops the first",
                  replyGeneral,
                  Topic::None,
                  "vado al mare",
                  "0",
                  {pick(50, 100), pick(5, 15), pick(8, 16), pick(1, 13)},
                  "AMICO Mi piace parlare con te!"},
        ReplyCase{"last chance",
                  replyGeneral,
                  Topic::None,
                  "vado al mare",
                  "0",
                  {pick(50, 100), pick(5, 15), pick(8, 16), pick(0, 13)},
                  "Scusa, AMICO, stavo pensando ai miei circuiti... Ripeti con altre parole, per "
                  "favore.",
                  2},
        ReplyCase{"accent of the edition",
                  replyGeneral,
                  Topic::None,
                  std::string("vado in città"_cp),
                  "0",
                  {pick(50, 100), pick(11, 15), pick(13, 16), pick(1, 13)},
                  "CITT\xB7" + std::string("? Questa è davvero nuova!"_cp)}));

// The acknowledgement: two pieces, both through the anti-repeat rule.
INSTANTIATE_TEST_SUITE_P(
    Acknowledge, GeneralReplies,
    ::testing::Values(ReplyCase{"first piece alone",
                                replyAcknowledge,
                                Topic::None,
                                "vado al mare",
                                "0",
                                {pick(5, 12), pick(30, 33)},
                                "Ti ringrazio ",
                                2},
                      ReplyCase{"added to",
                                replyAcknowledge,
                                Topic::None,
                                "ho visto un film molto bello",
                                "0",
                                {pick(1, 12), pick(17, 33)},
                                "BELLO... DAVVERO?  O.K.!"},
                      ReplyCase{"tail in capitals",
                                replyAcknowledge,
                                Topic::None,
                                "ho visto un film molto bello",
                                "0",
                                {pick(2, 12), pick(20, 33)},
                                "MOLTO BELLO... OHIBO'!  Ho capito."},
                      ReplyCase{"name twice",
                                replyAcknowledge,
                                Topic::None,
                                "vado",
                                "0",
                                {pick(9, 12), pick(18, 33)},
                                "Luca, LUCA...... Mi rendo conto!",
                                2,
                                "Luca"},
                      ReplyCase{"replaced",
                                replyAcknowledge,
                                Topic::None,
                                "vado",
                                "0",
                                {pick(3, 12), pick(23, 33)},
                                "Non sono d'accordo ma ti capisco"},
                      // The second draw meets the entry the first has just set, and is lowered.
                      ReplyCase{"second repeats the first",
                                replyAcknowledge,
                                Topic::None,
                                "vado",
                                "0",
                                {pick(5, 12), pick(5, 33)},
                                std::string(" Proprio così!"_cp)}));

// What one message should yield when it is cut from its article on. The short phrase is the one
// that is also remembered, and in these cases it ends in a blank, which is part of the expected
// text. The full phrase runs to the end of the message. Edition matters only for accented letters
// here, and B is the default.
struct PhraseCase {
    std::string message;
    std::string fragment;
    std::string shortPhrase;
    std::string fullPhrase;
    engine::Edition edition = engine::Edition::B;
};

class ArticlePhrases : public ::testing::TestWithParam<PhraseCase> {};

// Each case is run twice, because no single row shows both cuts: row 1 of 16 quotes the short
// phrase and row 13 the full one. Both come out in capitals although the message is typed in small
// letters.
TEST_P(ArticlePhrases, CutFromTheArticle) {
    const PhraseCase& c = GetParam();
    ReplySession t(Topic::ArticleWord, c.message, c.fragment, c.edition);
    t.draws({pick(1, 16)});
    replyArticleWord(t.session);
    EXPECT_EQ(t.state().reply, std::string("Cos'è "_cp) + c.shortPhrase + "?");
    // The short phrase goes into the memory with its own trailing blank and one more in front, so
    // "AL MARE " is kept as " AL MARE ". Two phrases kept one after the other therefore have two
    // blanks between them.
    EXPECT_EQ(t.state().wordMemory, " " + c.shortPhrase);

    // A new session is needed here. The first call has put the short phrase into its word memory,
    // and a phrase found there is drawn again from rows 4 to 9, so row 13 could not be reached in
    // the same session.
    ReplySession full(Topic::ArticleWord, c.message, c.fragment, c.edition);
    full.draws({pick(13, 16)});
    replyArticleWord(full.session);
    EXPECT_EQ(full.state().reply, "Evviva " + c.fullPhrase + "!");
}

// The short phrase may be the bare article: "compro una bici" gives "UNA " but "UNA BICI" in full,
// while "il cane" keeps its noun in both. The two editions differ in their capitals: the small
// accented a is byte 0x85, which edition B raises to 0xB7 and edition A leaves as it is. In these
// literals the blank after the code also ends the hex escape; a B straight after it would be read
// as one more hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArticlePhrases,
    ::testing::Values(PhraseCase{"vado al mare", " AL ", "AL MARE ", "AL MARE"},
                      PhraseCase{"compro una bici", " UNA ", "UNA ", "UNA BICI"},
                      PhraseCase{"ho visto il gatto nero di mia nonna", " IL ", "IL GATTO ",
                                 "IL GATTO NERO DI MIA NONNA"},
                      PhraseCase{"il cane", " IL ", "IL CANE ", "IL CANE"},
                      // A typed trailing blank: the article and two blanks.
                      PhraseCase{"mangio il ", " IL ", "IL  ", "IL "},
                      PhraseCase{"vado con lo zio", " LO ", "LO ZIO ", "LO ZIO"},
                      PhraseCase{std::string("ho visto una città bellissima"_cp), " UNA ",
                                 "UNA CITT\xB7 ", "UNA CITT\xB7 BELLISSIMA"},
                      PhraseCase{std::string("ho visto una città bellissima"_cp), " UNA ",
                                 "UNA CITT\x85 ", "UNA CITT\x85 BELLISSIMA", engine::Edition::A}));

TEST(ArticleWord, APhraseQuotedBeforeDrawsFromFourToNine) {
    ReplySession t(Topic::ArticleWord, "vado al mare", " AL ");
    // Holds two remembered phrases, " IL GATTO " and " AL MARE ". The phrase of this message is
    // the second, so it has to be found inside the memory and not just at its start.
    t.state().wordMemory = " IL GATTO  AL MARE ";
    // The draw of 15 in 16 is dropped once the phrase is found in the memory. The next draw, in 6,
    // is counted from 4: 4 + 0 = row 4, which quotes the short phrase with its blank before the
    // question mark.
    t.draws({pick(15, 16), pick(0, 6)});
    replyArticleWord(t.session);
    EXPECT_EQ(t.state().reply, "AL MARE ? Mi piace!");
    // A phrase met again is not added a second time, so the memory must come back unchanged.
    EXPECT_EQ(t.state().wordMemory, " IL GATTO  AL MARE ");
    EXPECT_EQ(t.state().faceExpression, 0);  // left as it was

    // The anti-repeat rule can still bring it down to 3.
    t.draws({pick(15, 16), pick(0, 6)});
    // The same draws lead to row 4 again, but row 4 is now the last variant of this topic, so it
    // is lowered by one. The lowering comes after the second draw, which is how a row below 4 can
    // appear for a remembered phrase.
    replyArticleWord(t.session);
    EXPECT_EQ(t.state().reply, "Descrivi AL MARE ");
}

}  // namespace dumo::responders

namespace dumo::responders {
// Without this GoogleTest would show a failed case as raw bytes. Only the message is printed, so
// the two cases with the accented word look the same, though one is for edition A and one for B;
// the index in the test name tells them apart.
void PrintTo(const PhraseCase& c, std::ostream* os) {
    *os << '"' << c.message << '"';
}
}  // namespace dumo::responders

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "responders/shape_replies.h"

#include <algorithm>

#include "platform/cp437.h"
#include "responders/reply_test_support.h"

namespace dumo::responders {

using dumo::testing::pick;
using dumo::testing::ReplyCase;
using dumo::testing::ReplySession;
using engine::Topic;

// Checks the replies chosen by the shape of a message: random typing, very short, very long or
// repeated. Most rows are fixed by their draws and run through expectReply. The replies in made-up
// letters are tested apart, first with chosen draws that give known letters, then over many seeds,
// where only the alphabet and the share of blanks can be foretold. One of these variants builds on
// the reply still in the state, so those tests must set or copy it before the call.
class ShapeReplies : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(ShapeReplies, JoinThePiecesOfTheDrawnRow) {
    dumo::testing::expectReply(GetParam());
}

// 73 characters, more than the 70 up to which replyGeneral does not count a message as long. Its
// end matters too: the expected replies quote the last word, "DINOSAURI", and the tail "I
// DINOSAURI".
const std::string kLong =
    "oggi a scuola abbiamo fatto una gita al museo e abbiamo visto i dinosauri";

// The second number of each pick is the count of rows drawn from, and it shows the path taken:
// replyShort draws in 10 for a piece of a yes or no, such as "o", and in 11 for other short
// messages, such as "ok". replyLong draws its first piece in 8 and its second in 11. In the
// repetition cases the last draw goes with the face: 1 in 3 gives face 5, 2 in 3 gives face 6.
INSTANTIATE_TEST_SUITE_P(
    Rows, ShapeReplies,
    ::testing::Values(
        ReplyCase{"not understood 1",
                  replyNotUnderstood,
                  Topic::RandomTyping,
                  "XQZW",
                  "",
                  {pick(1, 16)},
                  "Hai detto: <<XQZW>>... Che significa?",
                  3},
        ReplyCase{"not understood 3",
                  replyNotUnderstood,
                  Topic::RandomTyping,
                  "XQZW",
                  "",
                  {pick(3, 16)},
                  "XQZW !?!?\r NON CAPISCO!"},
        // A piece of "sisìnoNOSISI'" is a yes or a no, whatever else it is.
        ReplyCase{"short o", replyShort, Topic::None, "o", "0", {pick(1, 10)}, "o!", 2},
        ReplyCase{"short ìno",
                  replyShort,
                  Topic::None,
                  std::string("ìno"_cp),
                  "0",
                  {pick(7, 10)},
                  "Risposta negativa, bene!"},
        ReplyCase{"short ok",
                  replyShort,
                  Topic::None,
                  "ok",
                  "0",
                  {pick(4, 11)},
                  "ok? Troppo breve. Non ho capito!",
                  3},
        ReplyCase{"short mah",
                  replyShort,
                  Topic::None,
                  "mah",
                  "0",
                  {pick(7, 11)},
                  "mah mah mah mah mah! Mi piace dire: mah"},
        ReplyCase{"short tired",
                  replyShort,
                  Topic::None,
                  "uff",
                  "0",
                  {pick(3, 11)},
                  "Forse sei stufo di parlare con me!",
                  1},
        ReplyCase{"short 6", replyShort, Topic::None, "ehi", "0", {pick(6, 11)}, "ehi? EHI! "},
        // First piece 3, 4 or 7 is empty: the reply starts with the second piece's blank.
        ReplyCase{"long empty first",
                  replyLong,
                  Topic::None,
                  kLong,
                  "0",
                  {pick(4, 8), pick(1, 11)},
                  " Mi piace sentire un discorso lungo!",
                  0},
        ReplyCase{"long last word",
                  replyLong,
                  Topic::None,
                  kLong,
                  "0",
                  {pick(5, 8), pick(2, 11)},
                  "... >DINOSAURI<... Grazie per questo lungo discorso!"},
        ReplyCase{"long tail",
                  replyLong,
                  Topic::None,
                  kLong,
                  "0",
                  {pick(2, 8), pick(9, 11)},
                  "... I DINOSAURI... Quando scrivi un messaggio molto lungo sento degli strani "
                  "brividi!"},
        ReplyCase{"long drops the first",
                  replyLong,
                  Topic::None,
                  kLong,
                  "0",
                  {pick(1, 8), pick(10, 11)},
                  kLong + " Mi rendo conto che per dire queste cose ci vogliono molte parole..."},
        // A repetition echoes the message as typed.
        ReplyCase{"repetition 8",
                  replyRepetition,
                  Topic::Repetition,
                  "Vado al mare",
                  "",
                  {pick(8, 10), pick(1, 3)},
                  "Vado al mare Vado al mare Vado al mare capito!",
                  5},
        ReplyCase{"repetition 0",
                  replyRepetition,
                  Topic::Repetition,
                  "Vado al mare",
                  "",
                  {pick(0, 10), pick(0, 3), pick(2, 3)},
                  std::string(">Vado al mare< lo hai già detto..."_cp),
                  6}));

// In ASCII '[' comes right after 'Z', so a letter drawn in 27 and counted from 'A' covers 'A' to
// '[' without a gap.
bool isMadeUpLetter(char c) {
    return c == ' ' || (c >= 'A' && c <= '[');
}

// Variant 12 keeps the previous turn's reply and goes on in made-up letters.
TEST(NotUnderstood, VariantTwelveContinuesThePreviousReply) {
    ReplySession t(Topic::RandomTyping, "ASDF");
    t.state().reply = "Dimmi altro!";
    // After the variant, 5 in 20 leads to 25 letters. Then two values go to each letter, one for
    // the blank and one for the letter: 0.95 puts a blank before 26, which is '[', and 0.1 puts
    // none before 0, which is 'A'. Hence the start " [A".
    t.draws({pick(12, 16), pick(5, 20), 0.95, pick(26, 27), 0.1, pick(0, 27)});
    replyNotUnderstood(t.session);
    const std::string& reply = t.state().reply;
    // Must stop the test on failure, since the next step cuts off the 12 characters of "Dimmi
    // altro!" and substr throws if the reply is shorter.
    ASSERT_EQ(reply.rfind("Dimmi altro!", 0), 0u) << reply;
    const std::string letters = reply.substr(12);
    EXPECT_TRUE(std::all_of(letters.begin(), letters.end(), isMadeUpLetter)) << letters;
    EXPECT_EQ(std::count_if(letters.begin(), letters.end(), [](char c) { return c != ' '; }), 25);
    EXPECT_EQ(letters.substr(0, 3), " [A");
}

TEST(NotUnderstood, ExactlyFiftyLettersInTheSameLanguage) {
    ReplySession t(Topic::RandomTyping, "ASDF");
    // Two values suit the two draws per letter. For the letter, 14.5 / 16 x 27 is about 24.5, so
    // 24 steps from 'A' give 'Y'. A further draw before the letters would swap the roles of the
    // two values.
    t.draws({pick(14, 16), 0.0});
    replyNotUnderstood(t.session);
    // The cycle of chosen values: 0.0 says no blank, pick(14, 16) x 27 gives the letter.
    EXPECT_EQ(t.state().reply,
              "Non ho capito, provo a parlarti nella stessa lingua: \r" + std::string(50, 'Y'));
}

TEST(NotUnderstood, MadeUpLettersAreCapitalsOrABracketAboutOneInFiveAfterABlank) {
    int letters = 0, blanks = 0, brackets = 0;
    for (int seed = 0; seed < 200; ++seed) {
        ReplySession t(Topic::RandomTyping, "ASDF");
        t.session.random.seed(seed);
        t.state().reply.clear();
        t.state().variantNumber = 0;
        for (int turn = 0; turn < 5; ++turn) {
            // A copy, because the responder changes the reply in place and the old length is
            // needed to find where variant 12 went on.
            const std::string before = t.state().reply;
            replyNotUnderstood(t.session);
            const std::string& r = t.state().reply;
            const int variant = t.state().variantNumber;
            // Variants below 10 have no made-up letters, and their ordinary text would fail the
            // alphabet check.
            if (variant < 10) continue;
            // Variant 12 goes on after the previous reply, the others after a line break.
            const std::string made =
                variant == 12 ? r.substr(before.size()) : r.substr(r.rfind('\r') + 1);
            for (const char c : made) {
                // Leaves the whole test at the first wrong character and shows the reply it came
                // from.
                ASSERT_TRUE(isMadeUpLetter(c)) << r;
                (c == ' ' ? blanks : letters)++;
                if (c == '[') ++brackets;
            }
        }
    }
    // One letter in 27 should be a bracket, so none at all over these turns would mean that the
    // draw stops at 'Z'.
    EXPECT_GT(brackets, 0);
    // The ratio is blanks to letters, not to all characters, and brackets count as letters. It may
    // lie between 0.17 and 0.23. Without the cast the integer division would give 0.
    EXPECT_NEAR(static_cast<double>(blanks) / letters, 0.2, 0.03);
}

}  // namespace dumo::responders

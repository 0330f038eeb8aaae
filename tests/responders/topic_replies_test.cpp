// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "responders/topic_replies.h"

#include "platform/cp437.h"
#include "responders/reply_test_support.h"

namespace dumo::responders {

using dumo::testing::pick;
using dumo::testing::ReplyCase;
using engine::Topic;

// Checks the replies on animals, machines, relatives, school, friends, parents and home, with the
// draws fixed so that a known row is chosen. The table covers rows reached directly by a draw, and
// one shared test body runs them through the support helper. Two separate tests cover the
// anti-repeat rule, which depends on the last row used for a topic. They build a session, set its
// draws and its remembered row, call the reply function, and then read the reply from the same
// state. That order matters, because the reply function both uses and replaces the remembered row.
class TopicReplies : public ::testing::TestWithParam<ReplyCase> {};

// Animals and friends use draw A, so their case numbers are one above the pick: pick(3, 10) is row
// 4, and pick(9, 10) is row 10, the "other" reply. The remaining topics use draw B, where pick(6,
// 11) is row 6 itself. Take the offset into account when adding a case, or it will test the
// neighbouring row.
TEST_P(TopicReplies, JoinThePiecesOfTheDrawnRow) {
    // Replies that quote the message shorten a long one to its last words and start them with a
    // capital: "ieri la mamma ha cucinato" comes back as "Ha cucinato".
    dumo::testing::expectReply(GetParam());
}

// Draw A is 1 + (random x 10), draw B is random x 11.
INSTANTIATE_TEST_SUITE_P(
    Rows, TopicReplies,
    ::testing::Values(
        // The fragment keeps its leading blank: two blanks before GATT and MOTOR.
        ReplyCase{"animals 4",
                  replyAnimals,
                  Topic::Animals,
                  "il gatto",
                  " GATT",
                  {pick(3, 10)},
                  "Come si chiama questo  GATT?",
                  0},
        ReplyCase{"animals other",
                  replyAnimals,
                  Topic::Animals,
                  "il gatto",
                  " GATT",
                  {pick(9, 10)},
                  "Questo  GATT@ Ha i cuccioli?"},
        ReplyCase{"machines 4",
                  replyMachines,
                  Topic::Machines,
                  "il motore",
                  " MOTOR",
                  {pick(4, 11)},
                  "Il  MOTOR consuma molta energia?",
                  0},
        ReplyCase{"machines 6",
                  replyMachines,
                  Topic::Machines,
                  "il motore",
                  " MOTOR",
                  {pick(6, 11)},
                  std::string("Non so se mi piacciono più i computer o i MOTORi... "_cp)},
        ReplyCase{"relatives 6",
                  replyRelatives,
                  Topic::Relatives,
                  "lo zio piero",
                  " ZIO ",
                  {pick(6, 11)},
                  " ZIO @.. Qualcuno che abita con te?",
                  2},
        ReplyCase{"relatives 7",
                  replyRelatives,
                  Topic::Relatives,
                  "i nonni",
                  " NONN",
                  {pick(7, 11)},
                  "Luca, mi piacerebbe capire cosa si prova ad avere  NONN@",
                  2,
                  "Luca"},
        ReplyCase{"relatives other",
                  replyRelatives,
                  Topic::Relatives,
                  "mia cugina",
                  " CUGIN",
                  {pick(10, 11)},
                  "mia cugina............ Ah! Parenti?"},
        ReplyCase{"relatives 2",
                  replyRelatives,
                  Topic::Relatives,
                  "vado dalla nonna",
                  " NONN",
                  {pick(2, 11)},
                  "NONNA... Parli di parenti?"},
        ReplyCase{"school 7",
                  replySchool,
                  Topic::School,
                  "vado a scuola oggi",
                  " SCUOLA ",
                  {pick(7, 11)},
                  "A scuola oggi... Puoi dirmi qualcos'altro su questa parola:  SCUOLA ?)",
                  0},
        ReplyCase{"school 6",
                  replySchool,
                  Topic::School,
                  "la maestra",
                  " MAESTR",
                  {pick(6, 11)},
                  "Eh! Sono sicuro che ti piace la tua scuola, AMICO."},
        // A tail of 14 characters or less is the whole message, still in lower case.
        ReplyCase{"friends other",
                  replyFriends,
                  Topic::Friends,
                  "il mio amico",
                  " AMIC",
                  {pick(9, 10)},
                  "il mio amico... Parli di qualche mio amico?",
                  0},
        ReplyCase{"friends 2",
                  replyFriends,
                  Topic::Friends,
                  "gli amici",
                  " AMIC",
                  {pick(1, 10)},
                  "AMICO, tu hai molti amici?"},
        ReplyCase{"friends 6",
                  replyFriends,
                  Topic::Friends,
                  "un amico",
                  " AMIC",
                  {pick(5, 10)},
                  "un amico Eh! So cos'e' un amico vero... "},
        ReplyCase{"parents 9",
                  replyParents,
                  Topic::Parents,
                  "la mamma",
                  " MAMM",
                  {pick(9, 11)},
                  ">la mamma< Ti riferisci ai tuoi genitori?",
                  0},
        ReplyCase{"parents 7",
                  replyParents,
                  Topic::Parents,
                  "ieri la mamma ha cucinato",
                  " MAMM",
                  {pick(7, 11)},
                  "Ha cucinato... non credo di avere un papa'!"},
        // Home draws its face after the anti-repeat rule: 4, 5 or 6.
        ReplyCase{"home 6, face 6",
                  replyHome,
                  Topic::Home,
                  "la mia casa nuova",
                  " CASA ",
                  {pick(6, 11), pick(2, 3)},
                  "Mia casa nuova...  Mi sembra di conoscere questa casa! ",
                  6},
        ReplyCase{"home 7, face 4",
                  replyHome,
                  Topic::Home,
                  "la casa",
                  " CASA ",
                  {pick(7, 11), pick(0, 3)},
                  "la casa Non credo di essere mai stato in un luogo simile.",
                  4}));

// Draw A never gives 0: row 0 comes only from the fresh draw of the anti-repeat rule.
TEST(TopicReplies, AnimalsReachRowZeroThroughTheAntiRepeatRule) {
    dumo::testing::ReplySession t(Topic::Animals, "il gatto", " GATT");
    // The first pick gives draw A its lowest value, 1 + 0 = 1, which equals the row remembered
    // below and so sets off the rule. The second pick feeds the fresh draw over three values and
    // lands on 0.
    t.draws({pick(0, 10), pick(0, 3)});
    // Must be set before the reply function runs; without a remembered 1 the first draw would not
    // count as a repeat.
    engine::lastVariantOf(t.state(), Topic::Animals) = 1;
    replyAnimals(t.session);
    // Two blanks stand before GATT, one from the phrase and one from the fragment, and the plural
    // "i" is joined straight to the stem.
    EXPECT_EQ(t.state().reply, "Mi piacciono molto i  GATTi!");
    // The remembered row is the one finally used, 0, and not the 1 that was drawn first.
    EXPECT_EQ(engine::lastVariantOf(t.state(), Topic::Animals), 0);
}

// The other branch of the rule: a repeated row above 1 steps back by one instead of drawing again.
TEST(TopicReplies, ARepeatedDrawTakesTheRowBefore) {
    dumo::testing::ReplySession t(Topic::Machines, "il trapano", " TRAPAN");
    // One draw is enough here, since stepping back needs no fresh random number. Draw B has no
    // offset, so pick(2, 11) is row 2 itself.
    t.draws({pick(2, 11)});
    // Equal to the coming draw, so row 2 counts as a repeat and row 1 supplies the text expected
    // below.
    engine::lastVariantOf(t.state(), Topic::Machines) = 2;
    replyMachines(t.session);
    EXPECT_EQ(t.state().reply, "I  TRAPANi sono macchine?");
}

}  // namespace dumo::responders

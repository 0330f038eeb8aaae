// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "responders/strong_language.h"

#include "platform/cp437.h"
#include "responders/reply_test_support.h"

namespace dumo::responders {

using dumo::testing::pick;
using dumo::testing::ReplyCase;
using engine::Topic;

// Checks the wording of the replies to exclamations, swear words and violent words, one table row
// per case. Each row names the reply function, the user's line, the matched fragment and the draws
// to feed it, then the text that must come out. The single test body hands the row to the shared
// helper, so a new case needs a new row and no new code. Draws are fixed through pick, which makes
// the chosen reply row repeatable.
class StrongLanguage : public ::testing::TestWithParam<ReplyCase> {};

// Runs once for each entry of the table below; the cases share no state through this class, which
// has no members.
TEST_P(StrongLanguage, JoinThePiecesOfTheDrawnRow) {
    dumo::testing::expectReply(GetParam());
}

// pick(6, 12) makes a draw over 12 rows land on row 6, and these draws have no offset, so the
// number in the case name is the first argument. Exclamations 0 and 6 need a second draw for the
// face: pick(0, 3) gives 4 and pick(2, 3) gives 6. Fragments are joined with their blanks: "
// STUPID" before "aggini" leaves two blanks after "dire", and " MERDA " also leaves one before
// "aggini". The -1 in exclamation 5 fills the face's place so that the speaker's name can follow
// it.
INSTANTIATE_TEST_SUITE_P(
    Rows, StrongLanguage,
    ::testing::Values(
        ReplyCase{"exclamation 0",
                  replyExclamation,
                  Topic::Exclamation,
                  "basta!",
                  "0",
                  {pick(0, 12), pick(0, 3)},
                  "basta! lo dico IO!",
                  4},
        // The last word in capitals keeps its exclamation mark.
        ReplyCase{"exclamation 6",
                  replyExclamation,
                  Topic::Exclamation,
                  "basta!",
                  "0",
                  {pick(6, 12), pick(2, 3)},
                  "Che intendi dire con >BASTA!<?",
                  6},
        ReplyCase{"exclamation 10",
                  replyExclamation,
                  Topic::Exclamation,
                  "basta!",
                  "0",
                  {pick(10, 12)},
                  std::string("Perchè usi il punto esclamativo?"_cp)},
        ReplyCase{"exclamation 11",
                  replyExclamation,
                  Topic::Exclamation,
                  "basta!",
                  "0",
                  {pick(11, 12)},
                  std::string("Perchè usi il punto esclamativo?"_cp)},
        ReplyCase{"exclamation 5",
                  replyExclamation,
                  Topic::Exclamation,
                  "uffa!",
                  "0",
                  {pick(5, 12)},
                  std::string("SI'!? Luca, mi sento aggredito, sai dirmi il perchè?"_cp),
                  -1,
                  "Luca"},
        ReplyCase{"swear 6",
                  replySwearWord,
                  Topic::SwearWord,
                  "sei stupido",
                  " STUPID",
                  {pick(6, 10)},
                  "Non sta bene dire  STUPIDaggini",
                  1},
        ReplyCase{"swear 6, final blank",
                  replySwearWord,
                  Topic::SwearWord,
                  "che merda oggi",
                  " MERDA ",
                  {pick(6, 10)},
                  "Non sta bene dire  MERDA aggini",
                  1},
        ReplyCase{"swear 4",
                  replySwearWord,
                  Topic::SwearWord,
                  "che scemo",
                  " SCEM",
                  {pick(4, 10)},
                  std::string("AMICO, alla tua età non sta bene dire  SCEMerie"_cp),
                  1},
        ReplyCase{"violence 5",
                  replyViolence,
                  Topic::Violence,
                  "ti odio e basta",
                  " ODIO ",
                  {pick(5, 12)},
                  " ODIO ...        Non mi piace questa parola",
                  1},
        ReplyCase{"violence 7",
                  replyViolence,
                  Topic::Violence,
                  "lo picchio",
                  " PICCHI",
                  {pick(7, 12)},
                  std::string("PICCHIO?! Non capisco ma sento che c'è qualcosa che non va."_cp),
                  1},
        ReplyCase{"violence 11",
                  replyViolence,
                  Topic::Violence,
                  "un pugno",
                  " UN PUGNO",
                  {pick(11, 12)},
                  std::string("Perchè sento dell'odio in quello che hai scritto? "_cp),
                  1}));

}  // namespace dumo::responders

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/dispatcher.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/cp437.h"
#include "responders/reply_test_support.h"

namespace dumo::engine {

using dumo::testing::pick;
using dumo::testing::ReplySession;

// One topic with the state its responder reads and the random draws that fix its choice, so that
// the reply can be compared word for word.
struct DispatchCase {
    Topic topic;
    // Given in the form the analysis leaves for that topic, for example upper case for random
    // typing, because no analysis runs here.
    std::string message;
    // The table fragment with its own blanks, as the keyword scan would leave it; some replies are
    // built around it.
    std::string fragment;
    // Used in order, one for each random choice. The general replies need four, the other rows
    // only one.
    std::vector<double> draws;
    std::string reply;  // capitalised, as appended
};

class Dispatch : public ::testing::TestWithParam<DispatchCase> {};

// The topic, message and fragment are set by hand, so the test covers the choice of responder and
// not the analysis before it.
TEST_P(Dispatch, CallsTheOneResponderOfTheTopic) {
    const DispatchCase& c = GetParam();
    ReplySession t(c.topic, c.message, c.fragment);
    // The draws must be in place before the dispatch, since the responder uses them while it
    // composes the reply.
    t.draws(c.draws);
    dispatchReply(t.session);
    EXPECT_EQ(t.state().reply, c.reply);
    // The transcript starts empty, so it must hold exactly one entry: a carriage return, the
    // speaker's mark and the capitalised reply. A second responder or a second append would show
    // here.
    EXPECT_EQ(t.state().transcript, "\rDUMO:- " + c.reply);
}

// Each row's draws give a text only its responder has.
INSTANTIATE_TEST_SUITE_P(
    Topics, Dispatch,
    ::testing::Values(
        DispatchCase{Topic::Question, "Hai fame?", "", {pick(7, 14)}, "BOH!"},
        DispatchCase{Topic::Exclamation,
                     "basta!",
                     "0",
                     {pick(1, 12)},
                     "Ti dispiace dirmi se hai perso la pazienza?"},
        DispatchCase{Topic::RandomTyping,
                     "XQZW",
                     "",
                     {pick(8, 16)},
                     "Scusami ma io non ho proprio capito quello che mi hai detto"},
        DispatchCase{
            Topic::Parents, "la mamma", " MAMM", {pick(1, 11)}, "Cosa pensi dei tuoi genitori?"},
        DispatchCase{
            Topic::Possessive, "il mio cane", " MIO ", {pick(3, 11)}, "Tuo cane? E' una cosa?"},
        DispatchCase{Topic::Relatives,
                     "lo zio",
                     " ZIO ",
                     {pick(4, 11)},
                     "I miei parenti potrebbero essere le macchine"},
        DispatchCase{Topic::Animals, "il gatto", " GATT", {pick(2, 10)}, "Parli di un animale?"},
        DispatchCase{
            Topic::Home, "la casa", " CASA ", {pick(2, 11)}, "Tu pensi che io abbia una casa?"},
        DispatchCase{Topic::School,
                     "la maestra",
                     " MAESTR",
                     {pick(5, 11)},
                     "Vorresti descrivere la tua aula?"},
        DispatchCase{Topic::SwearWord, "scemo", " SCEM", {pick(5, 10)}, "Vuoi offendermi?"},
        DispatchCase{Topic::Numbers,
                     "ho 3 anni",
                     "3",
                     {pick(9, 10)},
                     "Non ho capito i numeri che hai scritto"},
        DispatchCase{Topic::Repetition, "Ciao ciao", "", {pick(6, 10)}, "Dimmi altro!"},
        DispatchCase{Topic::Friends,
                     "gli amici",
                     " AMIC",
                     {pick(6, 10)},
                     "Purtroppo gli unici miei amici sono apparecchi elettrici!"},
        DispatchCase{Topic::AboutMe,
                     "sei un computer",
                     " SEI ",
                     {pick(7, 15)},
                     "Terro' conto di quello che mi hai detto"},
        DispatchCase{Topic::ArticleWord, "vado al mare", " AL ", {pick(13, 16)}, "Evviva AL MARE!"},
        DispatchCase{Topic::Machines,
                     "il trapano",
                     " TRAPAN",
                     {pick(9, 11)},
                     "Ti piacciono i giochi elettronici?"},
        DispatchCase{Topic::YesNo, "No", "", {pick(9, 10)}, "Risposta negativa, peccato!"},
        DispatchCase{Topic::Violence,
                     "ti odio e basta",
                     " ODIO ",
                     {pick(1, 12)},
                     "Qualcuno ha perso la pazienza?"},
        DispatchCase{Topic::Verb, "gioco", " GIOC", {pick(4, 11)}, "Io non amo  GIOCARE !"},
        // Codes without a responder of their own get the general replies.
        DispatchCase{Topic{19},
                     "vado al mare",
                     "0",
                     {pick(30, 100), pick(2, 15), pick(9, 16), pick(1, 13)},
                     "AMICO... Davvero?"},
        DispatchCase{Topic::None,
                     "vado al mare",
                     "0",
                     {pick(30, 100), pick(2, 15), pick(9, 16), pick(1, 13)},
                     "AMICO... Davvero?"}));

TEST(Dispatch, CapitalisesTheFirstCharacterByTheEdition) {
    for (const Edition e : {Edition::A, Edition::B}) {
        ReplySession t(Topic::None, std::string("è tardi per uscire"_cp), "0", e);
        // The same four draws serve both editions, so the two replies differ only in their first
        // byte.
        t.draws({pick(30, 100), pick(5, 15), pick(9, 16), pick(1, 13)});
        dispatchReply(t.session);
        // Here the message itself opens the reply, which puts its "è" first. Edition B turns the
        // byte 8A into D4, while edition A has no capital for it and leaves it small.
        EXPECT_EQ(t.state().reply,
                  std::string(e == Edition::B ? "\xD4" : "\x8A") + " tardi per uscire? Davvero?");
    }
    // A blank first changes nothing.
    ReplySession t(Topic::Relatives, "lo zio", " ZIO ");
    t.draws({pick(6, 11)});
    dispatchReply(t.session);
    // The reply opens with the blank of the fragment " ZIO ". Only the first character is
    // converted, so the search does not move on to a later letter.
    EXPECT_EQ(t.state().reply, " ZIO @.. Qualcuno che abita con te?");
}

TEST(Dispatch, ReportsTheMessageAsTheResponderSawItAndTheFaceAfterIt) {
    ReplySession t(Topic::Question, "Hai fame?");
    t.draws({pick(3, 14), pick(1, 3)});
    // The turn number and the analysed topic are set by hand because no dialogue loop runs here to
    // set them.
    t.session.turn = 4;
    t.session.analysedTopic = Topic::Question;
    std::vector<ReplyRecord> records;
    // The record is copied into the vector, so it keeps the values of that moment whatever the
    // session does to its state afterwards.
    t.session.onReply = [&](const ReplyRecord& r) { records.push_back(r); };
    t.state().transcript = "\rAMICO - Hai fame?";
    dispatchReply(t.session);
    // Must stop the test when it fails, because the next line reads the first element.
    ASSERT_EQ(records.size(), 1u);
    const ReplyRecord& r = records[0];
    EXPECT_EQ(r.turn, 4);
    EXPECT_EQ(r.dispatchedTopic, Topic::Question);
    EXPECT_EQ(r.message, "Hai fame?");  // the question rewrote it into its probe text
    // The session's face was not set beforehand, so the 5 comes from the reply: the record is made
    // after the responder has run.
    EXPECT_EQ(r.faceExpression, 5);
    EXPECT_EQ(r.reply, "Non posso che rispondere NO!!");
    // The user's line put there above is kept and the reply is added after it, so the transcript
    // grows in the order of the talk.
    EXPECT_EQ(t.state().transcript, "\rAMICO - Hai fame?\rDUMO:- Non posso che rispondere NO!!");
    // The reply was spoken: the big letters leave its last line in the message.
    EXPECT_NE(t.state().message, "HAI FAME?   ");
    // The message has changed twice by now, first to the probe text and then by the speaking. The
    // record still holds "Hai fame?", so a listener should read the record and not the state.
    EXPECT_TRUE(r.reply.ends_with(t.state().message)) << t.state().message;
}

TEST(Dispatch, ComposingLeavesTheMessageUnspoken) {
    ReplySession t(Topic::YesNo, "Si");
    t.draws({pick(1, 10)});
    // composeReply stops once the reply is made. dispatchReply also speaks it, and that would
    // overwrite the message, so "Si" left unchanged shows that nothing was spoken.
    composeReply(t.session);
    EXPECT_EQ(t.state().reply, "Si!");
    EXPECT_EQ(t.state().message, "Si");
}

}  // namespace dumo::engine

namespace dumo::engine {
// Passes the work on to the printing of the topic, so a failing case is listed by its topic and
// not as raw bytes. It has to share the namespace of DispatchCase for GoogleTest to find it.
void PrintTo(const DispatchCase& c, std::ostream* os) {
    PrintTo(c.topic, os);
}
}  // namespace dumo::engine

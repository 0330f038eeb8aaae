// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "responders/questions.h"

#include "engine/big_letters.h"
#include "platform/cp437.h"
#include "responders/reply_test_support.h"

namespace dumo::responders {

using dumo::testing::pick;
using dumo::testing::ReplySession;
using engine::Topic;

namespace {
// Keys typed and not read by the question.
int keysLeft(dumo::testing::TestSession& t) {
    int left = 0;
    while (t.host.nextKey(1.0)) ++left;
    return left;
}

// What the big letters leave in `message` after showing `text`: its last line.
std::string lastLineShown(const std::string& text) {
    dumo::testing::TestSession scratch;
    scratch.state().message = text;
    engine::sayInBoxes(scratch.session);
    return scratch.state().message;
}

std::string restated(std::size_t variant, const std::string& question) {
    return std::string(kRestatementPrefixes[variant]) +
           engine::toUpper(engine::Edition::B, question) + std::string(kRestatementEnd);
}
}  // namespace

struct FamiliarCase {
    std::string question;
    std::vector<double> draws;
    std::string answer;
};

class FamiliarQuestions : public ::testing::TestWithParam<FamiliarCase> {};

TEST_P(FamiliarQuestions, GetTheirLineTwoTimesInThree) {
    const FamiliarCase& c = GetParam();
    ReplySession t(Topic::Question, c.question);
    t.draws(c.draws);
    replyQuestion(t.session);
    EXPECT_EQ(t.state().reply, c.answer);
    EXPECT_EQ(t.state().message, c.question);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FamiliarQuestions,
    ::testing::Values(FamiliarCase{"Come stai?", {0.66}, "BENE!"},
                      FamiliarCase{"E tu come ti chiami?", {0.1}, "D.U.M.O.!"},
                      FamiliarCase{"Ma dove vai?", {0.5}, "NON SO DOVE!"},
                      // The first row found draws 2/3 or more and lets the next one try.
                      FamiliarCase{"Ma dove vai QUANDO piove?",
                                   {0.9, 0.2},
                                   "IO MISURO IL TEMPO SOLO QUANDO PARLO CON QUALCUNO..."}));

TEST(Questions, WithoutAQuestionWordGetAFinalAnswerAtOnce) {
    ReplySession t(Topic::Question, "Hai fame?", "", engine::Edition::B, "key s\n");
    t.draws({pick(9, 14), pick(1, 3)});
    t.state().userName = "Luca";
    replyQuestion(t.session);
    EXPECT_EQ(t.state().reply, "Luca, proprio non so!");
    EXPECT_EQ(t.state().faceExpression, 5);
    EXPECT_EQ(t.state().message, "HAI FAME?   ");  // the probe
    EXPECT_EQ(keysLeft(t), 1);
}

TEST(Questions, TheFinalYesShowsFaceTwo) {
    ReplySession t(Topic::Question, "?");
    t.draws({pick(0, 14), pick(0, 3), pick(2, 3)});
    replyQuestion(t.session);
    EXPECT_EQ(t.state().reply, "sì"_cp);
    EXPECT_EQ(t.state().faceExpression, 2);
}

// Capitals never match the small "ome stai", and a capital Dove never "dove": both go
// straight to the question words and draw nothing before the restatement.
TEST(Questions, NFromTheFirstRestatementHandsTheQuestionBack) {
    for (const std::string question : {"COME STAI?", "Dove vai?"}) {
        ReplySession t(Topic::Question, question, "", engine::Edition::B, "key n\nkey s\n");
        t.draws({pick(4, 5), pick(0, 5), pick(0, 3)});
        replyQuestion(t.session);
        EXPECT_EQ(t.state().reply, "Prova a rispondermi tu... " + question);
        EXPECT_EQ(t.state().faceExpression, 3);
        EXPECT_EQ(t.state().message, lastLineShown(restated(4, question)));
        EXPECT_EQ(keysLeft(t), 1) << question;
    }
}

TEST(Questions, HandBackTakesTheQuestionAsTyped) {
    ReplySession t(Topic::Question, "");
    t.state().reply = "Perche piove?";
    t.draws({pick(3, 5)});
    askQuestionBack(t.session);
    EXPECT_EQ(t.state().reply,
              "Sono curioso di sapere cosa si potrebbe rispondere alla domanda: Perche piove?");
    t.draws({pick(2, 5)});
    askQuestionBack(t.session);
    EXPECT_EQ(t.state().reply, "Cosa avrei dovuto risponderti?");
}

TEST(Questions, RestatementIsThePrefixTheQuestionInCapitalsAndTheSNPrompt) {
    ReplySession t(Topic::Question, "");
    t.state().reply = std::string("Perchè piove?"_cp);
    t.draws({pick(1, 5)});
    reformulateQuestion(t.session);
    EXPECT_EQ(t.state().message,
              std::string("Non ho capito ma proverò a risponderti lo stesso. Hai detto: FORSE CHE "
                          "SAI PERCH"_cp) +
                  "\xD4" + " PIOVE?   (S/N?)");
    EXPECT_EQ(t.state().faceExpression, 2);
    EXPECT_EQ(t.state().reply, "Perchè piove?"_cp);
}

// After S the later question words are sought only in the last line the big letters
// left of the restatement; each one found there restates the question again.
struct StemCase {
    std::string question;
    std::vector<std::size_t> restatements;  // the variant of each restatement, in order
};

class LaterStems : public ::testing::TestWithParam<StemCase> {};

TEST_P(LaterStems, AreSoughtInTheLastLineShown) {
    const StemCase& c = GetParam();
    std::vector<double> draws;
    std::string keys;
    for (const std::size_t v : c.restatements) {
        draws.push_back(pick(static_cast<int>(v), 5));
        keys += "key s\n";
    }
    draws.push_back(pick(7, 14));  // the final answer
    draws.push_back(pick(0, 3));   // its face
    ReplySession t(Topic::Question, c.question, "", engine::Edition::B, keys + "key n\n");
    t.draws(draws);
    replyQuestion(t.session);
    EXPECT_EQ(t.state().reply, "BOH!");
    EXPECT_EQ(t.state().message, lastLineShown(restated(c.restatements.back(), c.question)));
    EXPECT_EQ(keysLeft(t), 1);
}

// The variants differ from one restatement to the next so that the anti-repeat rule keeps
// them. The last lines, as the big letters cut them:
INSTANTIATE_TEST_SUITE_P(
    Cases, LaterStems,
    ::testing::Values(
        // "(S/N?)": the CHE of the question is never sought again.
        StemCase{"Perche piove?", {4}},
        // "COSTA?   (S/N?)": no QUA in it, though the question has one.
        StemCase{"Quanto costa?", {2}},
        // "PERCHE?   (S/N?)": after PER, CHE is found in it and restates again.
        StemCase{"Perche?", {1, 3}},
        // "CHE COSA?   (S/N?)": after COS, CHE.
        StemCase{"Per che cosa?", {1, 4}}));

}  // namespace dumo::responders

namespace dumo::responders {
void PrintTo(const FamiliarCase& c, std::ostream* os) {
    *os << '"' << c.question << '"';
}
void PrintTo(const StemCase& c, std::ostream* os) {
    *os << '"' << c.question << '"';
}
}  // namespace dumo::responders

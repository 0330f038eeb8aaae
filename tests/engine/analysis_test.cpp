// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/intake.h"
#include "platform/cp437.h"
#include "support/test_session.h"

namespace dumo::engine {

// One typed line and what analyseMessage must make of it. The message is part of the result
// because its letter case depends on the topic found.
struct AnalysisCase {
    std::string typed;  // as readUserLine leaves it: first character in upper case
    Topic topic;
    std::string message;  // as the analysis leaves it
    // Most rows leave this out and run as edition B; it matters where accented capitals are
    // converted.
    Edition edition = Edition::B;
};

class Analysis : public ::testing::TestWithParam<AnalysisCase> {};

TEST_P(Analysis, GivesTheTopicAndTheMessageForm) {
    const AnalysisCase& c = GetParam();
    // A fresh session for each row means that no earlier line is remembered, so no row can be
    // taken for a repetition.
    dumo::testing::TestSession t("", c.edition);
    t.state().message = c.typed;
    analyseMessage(t.session);
    EXPECT_EQ(t.state().topicCode, c.topic);
    EXPECT_EQ(t.state().message, c.message);
}

// The form of the message follows the outcome: questions and yes/no answers stay as typed, random
// typing turns to upper case, and the rest to lower case. A question mark counts only as the last
// character, so a blank after it undoes the question. A keyword outranks the exclamation mark, as
// "Il gatto mangia!" shows. "Ho 4 anni" gives Numbers although no keyword row holds a 4, so digits
// are noticed apart from the keyword scan.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, Analysis,
    ::testing::Values(
        AnalysisCase{"Come stai?", Topic::Question, "Come stai?"},
        AnalysisCase{"Come stai? ", Topic::None, "come stai? "},
        AnalysisCase{"Si", Topic::YesNo, "Si"}, AnalysisCase{"No", Topic::YesNo, "No"},
        AnalysisCase{"NO", Topic::YesNo, "NO"},
        AnalysisCase{std::string("Sì"_cp), Topic::YesNo, std::string("Sì"_cp)},
        AnalysisCase{"Si!", Topic::Exclamation, "si!"}, AnalysisCase{"Ok", Topic::None, "ok"},
        AnalysisCase{"Qwerty", Topic::RandomTyping, "QWERTY"},
        AnalysisCase{"Quando qq", Topic::None, "quando qq"},
        AnalysisCase{"1234", Topic::RandomTyping, "1234"},
        AnalysisCase{"Ho 10 anni", Topic::Numbers, "ho 10 anni"},
        AnalysisCase{"Ho 4 anni", Topic::Numbers, "ho 4 anni"},
        AnalysisCase{"Mmmm, va bene", Topic::RandomTyping, "MMMM, VA BENE"},
        AnalysisCase{"Ciao...", Topic::RandomTyping, "CIAO..."},
        AnalysisCase{"Brrr", Topic::RandomTyping, "BRRR"},
        AnalysisCase{"Strano", Topic::None, "strano"},
        // Letters other than vowels, per vowel: from 0.25 to 3 the message makes sense.
        AnalysisCase{"Aiuoto", Topic::RandomTyping, "AIUOTO"},        // 1 to 5
        AnalysisCase{"Aiuto", Topic::None, "aiuto"},                  // 1 to 4
        AnalysisCase{"Strattsi", Topic::None, "strattsi"},            // 6 to 2
        AnalysisCase{"Stratschi", Topic::RandomTyping, "STRATSCHI"},  // 7 to 2
        AnalysisCase{"Basta!", Topic::Exclamation, "basta!"},
        AnalysisCase{"Il mio cane", Topic::Possessive, "il mio cane"},
        AnalysisCase{std::string("La mia casa è grande"_cp), Topic::Home,
                     std::string("la mia casa è grande"_cp)},
        AnalysisCase{"Gioco con il gatto", Topic::Animals, "gioco con il gatto"},
        AnalysisCase{"Un pugno", Topic::Violence, "un pugno"},
        AnalysisCase{"Un gelato buono", Topic::ArticleWord, "un gelato buono"},
        AnalysisCase{"Il mio compagno", Topic::School, "il mio compagno"},
        AnalysisCase{"Vado a scuola", Topic::None, "vado a scuola"},
        AnalysisCase{"Vado a scuola oggi", Topic::School, "vado a scuola oggi"},
        AnalysisCase{"Mammifero", Topic::Parents, "mammifero"},
        AnalysisCase{"Contento", Topic::Verb, "contento"},
        AnalysisCase{"Il gatto mangia!", Topic::Animals, "il gatto mangia!"},
        // Three characters skip the statistics and go straight to the keyword scan.
        AnalysisCase{"Zzz", Topic::None, "zzz"},
        // The edition shows only in echoed text: accented capitals of code page 850.
        AnalysisCase{std::string("La città"_cp), Topic::ArticleWord, std::string("la città"_cp)},
        AnalysisCase{"LA CITT\xB7", Topic::ArticleWord, std::string("la città"_cp), Edition::B},
        AnalysisCase{"LA CITT\xB7", Topic::ArticleWord, "la citt\xB7", Edition::A}));

TEST(Analysis, RandomTypingIsUpperCaseInEitherEdition) {
    for (const Edition e : {Edition::A, Edition::B}) {
        dumo::testing::TestSession t("", e);
        t.state().message = "Qàl"_cp;
        // Q, l, q and q make four other letters against the one vowel "à", which is above the
        // limit of 3, so the line counts as random typing.
        t.state().message += "qq";
        analyseMessage(t.session);
        EXPECT_EQ(t.state().topicCode, Topic::RandomTyping);
        // Only edition B has a capital for the byte 85, namely B7; edition A keeps the small
        // letter among the capitals. The L after each escape is not a hexadecimal digit, so the
        // escape ends where it should.
        EXPECT_EQ(t.state().message, e == Edition::B ? "Q\xB7LQQ" : "Q\x85LQQ");
    }
}

TEST(Analysis, RepetitionInAnyCaseGivesElevenAgainAndAgain) {
    dumo::testing::TestSession t;
    auto& st = t.state();
    for (const char* typed : {"Vado al mare", "VADO AL MARE", "Vado al MARE"}) {
        // The topic is cleared before each line so that a Repetition left by the second line
        // cannot pass for the result of the third.
        st.topicCode = Topic::None;
        st.message = typed;
        analyseMessage(t.session);
    }
    EXPECT_EQ(st.topicCode, Topic::Repetition);
    EXPECT_EQ(st.message, "Vado al MARE");
    // The remembered line is held in upper case, which is why the three spellings compare equal.
    // The message itself keeps the case in which it was typed.
    EXPECT_EQ(st.lastMessage, "VADO AL MARE");
}

TEST(Analysis, KeywordScanLeavesTheFragmentOfTheLastRowRead) {
    dumo::testing::TestSession t;
    auto& st = t.state();
    st.message = "Ho 10 anni";
    analyseMessage(t.session);
    // The row for "1" is reached before any other digit row that "10" could match, so the scan
    // stops there.
    EXPECT_EQ(st.matchedFragment, "1");
    st.topicCode = Topic::None;
    st.message = "Niente di speciale";
    analyseMessage(t.session);
    EXPECT_EQ(st.matchedFragment, "0");
    // The fragment "0" alone is ambiguous, since a digit row holds it too. The topic beside it
    // tells them apart: Question belongs to the end marker, Numbers to the digit row.
    EXPECT_EQ(st.keywordTopic, Topic::Question);
    // A question runs no scan and leaves the fragment alone.
    st.message = "Perche?";
    analyseMessage(t.session);
    EXPECT_EQ(st.matchedFragment, "0");
}

}  // namespace dumo::engine

namespace dumo::engine {
// GoogleTest finds this function through the namespace of its argument, so it must stay in
// dumo::engine. It names the typed line when a case fails.
void PrintTo(const AnalysisCase& c, std::ostream* os) {
    *os << '"' << c.typed << '"';
}
}  // namespace dumo::engine

#include <gtest/gtest.h>

#include "engine/intake.h"
#include "platform/cp437.h"
#include "support/test_session.h"

namespace dumo::engine {

struct AnalysisCase {
    std::string typed;  // as readUserLine leaves it: first character in upper case
    int topic;
    std::string message;  // as the analysis leaves it
    Edition edition = Edition::B;
};

class Analysis : public ::testing::TestWithParam<AnalysisCase> {};

TEST_P(Analysis, GivesTheTopicAndTheMessageForm) {
    const AnalysisCase& c = GetParam();
    dumo::testing::TestSession t("", c.edition);
    t.state().message = c.typed;
    analyseMessage(t.session);
    EXPECT_EQ(t.state().topicCode, c.topic);
    EXPECT_EQ(t.state().message, c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Analysis,
    ::testing::Values(
        AnalysisCase{"Come stai?", 0, "Come stai?"}, AnalysisCase{"Come stai? ", 30, "come stai? "},
        AnalysisCase{"Si", 16, "Si"}, AnalysisCase{"No", 16, "No"}, AnalysisCase{"NO", 16, "NO"},
        AnalysisCase{std::string("Sì"_cp), 16, std::string("Sì"_cp)}, AnalysisCase{"Si!", 1, "si!"},
        AnalysisCase{"Ok", 30, "ok"}, AnalysisCase{"Qwerty", 2, "QWERTY"},
        AnalysisCase{"Quando qq", 30, "quando qq"}, AnalysisCase{"1234", 2, "1234"},
        AnalysisCase{"Ho 10 anni", 10, "ho 10 anni"}, AnalysisCase{"Ho 4 anni", 10, "ho 4 anni"},
        AnalysisCase{"Mmmm, va bene", 2, "MMMM, VA BENE"}, AnalysisCase{"Ciao...", 2, "CIAO..."},
        AnalysisCase{"Brrr", 2, "BRRR"}, AnalysisCase{"Aiuto", 30, "aiuto"},
        AnalysisCase{"Strano", 30, "strano"}, AnalysisCase{"Basta!", 1, "basta!"},
        AnalysisCase{"Il mio cane", 4, "il mio cane"},
        AnalysisCase{std::string("La mia casa è grande"_cp), 7,
                     std::string("la mia casa è grande"_cp)},
        AnalysisCase{"Gioco con il gatto", 6, "gioco con il gatto"},
        AnalysisCase{"Un pugno", 17, "un pugno"},
        AnalysisCase{"Un gelato buono", 14, "un gelato buono"},
        AnalysisCase{"Il mio compagno", 8, "il mio compagno"},
        AnalysisCase{"Vado a scuola", 30, "vado a scuola"},
        AnalysisCase{"Vado a scuola oggi", 8, "vado a scuola oggi"},
        AnalysisCase{"Mammifero", 3, "mammifero"}, AnalysisCase{"Contento", 18, "contento"},
        AnalysisCase{"Il gatto mangia!", 6, "il gatto mangia!"},
        // Three characters skip the statistics and go straight to the keyword scan.
        AnalysisCase{"Zzz", 30, "zzz"},
        // The edition shows only in echoed text: accented capitals of code page 850.
        AnalysisCase{std::string("La città"_cp), 14, std::string("la città"_cp)},
        AnalysisCase{"LA CITT\xB7", 14, std::string("la città"_cp), Edition::B},
        AnalysisCase{"LA CITT\xB7", 14, "la citt\xB7", Edition::A}));

TEST(Analysis, RandomTypingIsUpperCaseInEitherEdition) {
    for (const Edition e : {Edition::A, Edition::B}) {
        dumo::testing::TestSession t("", e);
        t.state().message = "Qàl"_cp;
        t.state().message += "qq";
        analyseMessage(t.session);
        EXPECT_EQ(t.state().topicCode, 2);
        EXPECT_EQ(t.state().message, e == Edition::B ? "Q\xB7LQQ" : "Q\x85LQQ");
    }
}

TEST(Analysis, RepetitionInAnyCaseGivesElevenAgainAndAgain) {
    dumo::testing::TestSession t;
    auto& st = t.state();
    for (const char* typed : {"Vado al mare", "VADO AL MARE", "Vado al MARE"}) {
        st.topicCode = 30;
        st.message = typed;
        analyseMessage(t.session);
    }
    EXPECT_EQ(st.topicCode, 11);
    EXPECT_EQ(st.message, "Vado al MARE");
    EXPECT_EQ(st.lastMessage, "VADO AL MARE");
}

TEST(Analysis, KeywordScanLeavesTheFragmentOfTheLastRowRead) {
    dumo::testing::TestSession t;
    auto& st = t.state();
    st.message = "Ho 10 anni";
    analyseMessage(t.session);
    EXPECT_EQ(st.matchedFragment, "1");
    st.topicCode = 30;
    st.message = "Niente di speciale";
    analyseMessage(t.session);
    EXPECT_EQ(st.matchedFragment, "0");
    EXPECT_EQ(st.keywordTopic, 0);
    // A question runs no scan and leaves the fragment alone.
    st.message = "Perche?";
    analyseMessage(t.session);
    EXPECT_EQ(st.matchedFragment, "0");
}

}  // namespace dumo::engine

namespace dumo::engine {
void PrintTo(const AnalysisCase& c, std::ostream* os) {
    *os << '"' << c.typed << '"';
}
}  // namespace dumo::engine

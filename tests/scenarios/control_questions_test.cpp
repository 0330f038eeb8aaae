// A question with a question word is restated, waits for S or N, and on N is handed back.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace dumo::testing {
namespace {

TEST(ControlQuestions, RestatedQuestionAnsweredNIsHandedBack) {
    const ScenarioResult r =
        runScenario("control_question_back",
                    std::string(kThroughOpening) + "line Dove vai?\nkey n\nline il gatto\n");
    const auto rows = traceRows(r.trace);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][1], "0");
    const std::string handBacks[] = {
        "Prova a rispondermi tu... Dove vai?",
        "Visto che io non riesco a rispondere, prova a rispondermi tu... Dove vai?",
        "Cosa avrei dovuto risponderti?",
        "Sono curioso di sapere cosa si potrebbe rispondere alla domanda: Dove vai?",
        "Ora ti faccio io la stessa domanda: Dove vai?",
    };
    EXPECT_NE(std::find(std::begin(handBacks), std::end(handBacks), rows[0][6]),
              std::end(handBacks))
        << rows[0][6];
    EXPECT_EQ(rows[0][4], "3");  // the face of a hand-back
    // The N answered the restatement: the next line is typed whole.
    EXPECT_NE(r.transcript.find("\r\nAMICO - Il gatto\r\n"), std::string::npos);
}

}  // namespace
}  // namespace dumo::testing

// The ways out: the farewell words and F10, with the pleas of the character.
#include <gtest/gtest.h>

#include "support/scenario.h"
#include "support/screen_reading.h"

namespace dumo::testing {
namespace {

// The opening plus one answered line, so the transcript already holds one user line before a test
// adds its own.
const std::string kStart = std::string(kThroughOpening) + "line il gatto\n";
// Six S answers. The tests that send them put another line behind them, and the count of user
// lines shows that this line was not taken into the dialogue.
const std::string kYeses = "key s\nkey s\nkey s\nkey s\nkey s\nkey s\n";

// True when a reply comes directly after the line. The line must be given whole and as the
// transcript writes it, with a capital first letter, because CR LF has to stand on both sides of
// it.
bool heard(const ScenarioResult& r, const std::string& userLine) {
    return r.transcript.find("\r\n" + userLine + "\r\nDUMO:- ") != std::string::npos;
}

// How many lines the user typed into the transcript.
int userLines(const ScenarioResult& r) {
    int n = 0;
    for (auto at = r.transcript.find("\r\nAMICO - "); at != std::string::npos;
         at = r.transcript.find("\r\nAMICO - ", at + 1)) {
        ++n;
    }
    return n;
}

TEST(ControlQuitting, ArrivederciEndsAtOnce) {
    const ScenarioResult r =
        runScenario("control_quit_arrivederci", kStart + "line arrivederci\nline il cane\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.transcript.find("\r\nAMICO - Arrivederci"), std::string::npos);
    // "Il gatto" and "Arrivederci" make two; "il cane" would have been the third.
    EXPECT_EQ(userLines(r), 2);
}

TEST(ControlQuitting, CiaoAskedAndTakenBackIsAnsweredAndTheDialogueGoesOn) {
    const ScenarioResult r =
        runScenario("control_quit_ciao_n", kStart + "line ciao\nkey n\nshot stay\nline il cane\n");
    // Taken between the N and the next line, while the program still waits for a key.
    EXPECT_EQ(textAt(readPng(r.shots + "/stay.png"), 23, 6, 22), "    PREMI UN TASTO    ");
    EXPECT_TRUE(heard(r, "AMICO - Ciao"));
    EXPECT_TRUE(heard(r, "AMICO - Il cane"));
}

TEST(ControlQuitting, CiaoWithEnoughYesesEnds) {
    const ScenarioResult r =
        runScenario("control_quit_ciao_s", kStart + "line ciao\n" + kYeses + "line il cane\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(userLines(r), 2);
}

TEST(ControlQuitting, F10ThenNoDropsTheLineAndGoesOn) {
    const ScenarioResult r =
        runScenario("control_quit_f10_n", kStart + "key F10\nline x\nkey n\nline il cane\n");
    EXPECT_EQ(r.transcript.find("AMICO - X"), std::string::npos);
    EXPECT_TRUE(heard(r, "AMICO - Il cane"));
}

TEST(ControlQuitting, GAtTheQuestionCountsAsNo) {
    const ScenarioResult r =
        runScenario("control_quit_f10_g", kStart + "key F10\nline x\nkey g\nline il cane\n");
    EXPECT_TRUE(heard(r, "AMICO - Il cane"));
}

TEST(ControlQuitting, F10ThenYesesEnds) {
    const ScenarioResult r =
        runScenario("control_quit_f10_s", kStart + "key F10\nline x\n" + kYeses + "line il cane\n");
    EXPECT_EQ(r.status, 0);
    // Just "Il gatto" is counted: the x entered after F10 does not reach the transcript, whereas
    // "Ciao" does in the test above.
    EXPECT_EQ(userLines(r), 1);
}

// The key that ends the pause after "Ah, meno male!" is the first key of the next line.
TEST(ControlQuitting, TheKeyThatEndsThePauseStartsTheNextLine) {
    // The i is sent apart from "l cane". If the pause swallowed it, the transcript would read "L
    // cane".
    const ScenarioResult r = runScenario("control_quit_key_kept",
                                         kStart + "key F10\nline x\nkey n\nkey i\nline l cane\n");
    EXPECT_TRUE(heard(r, "AMICO - Il cane"));
}

}  // namespace
}  // namespace dumo::testing

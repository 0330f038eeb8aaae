// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// F9: the transcript on the screen, printing it, starting again and leaving.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "support/scenario.h"
#include "support/screen_reading.h"

namespace dumo::testing {
namespace {

// Two exchanges, which give four transcript lines as long as each reply fits on one line.
const std::string kTwoLines = std::string(kThroughOpening) + "line il gatto\nline la mamma\n";

Picture shot(const ScenarioResult& r, const std::string& name) {
    return readPng(r.shots + "/" + name + ".png");
}

// Splits on CR LF and drops the separators, so an empty line comes back as an empty string. Empty
// input gives no lines and passes the check at the end.
std::vector<std::string> printedLines(const std::string& printed) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // start must move past the old separator before the next search uses it. For "a\r\nb\r\n" it
    // goes 0, 3, 6, and 6 is the size, so nothing is left over.
    for (auto end = printed.find("\r\n"); end != std::string::npos;
         start = end + 2, end = printed.find("\r\n", start)) {
        lines.push_back(printed.substr(start, end - start));
    }
    EXPECT_EQ(start, printed.size()) << "the last line does not end in CR LF";
    return lines;
}

// The three N answers refuse printing, starting again and leaving, in that order, and a picture is
// taken at each later question before it is answered.
TEST(ControlTranscript, ShowsTheDialogueAndGoesBackOnThreeNos) {
    const ScenarioResult r = runScenario("control_f9_view", kTwoLines + R"(key F9
line x
shot view
key n
shot again
key n
shot leave
key n
line il cane
)");
    const Picture view = shot(r, "view");
    EXPECT_EQ(textAt(view, 1, 1, 80), std::string(80, ' '));
    EXPECT_EQ(rowWith(view, "AMICO - Il gatto"), 2);
    const int question = rowWith(view, "Vuoi stampare tutto il dialogo? (S/N)");
    // The two user lines and their two replies take at least rows 2 to 5, so the question has to
    // stand lower.
    EXPECT_GT(question, 5);
    EXPECT_EQ(textAt(view, question - 1, 1, 80), std::string(80, ' '));
    EXPECT_GT(rowWith(shot(r, "again"), "Vuoi ricominciare? (S/N)"), question);
    const Picture leave = shot(r, "leave");
    const int exit = rowWith(leave, "Vuoi uscire? (S/N)");
    EXPECT_GT(exit, 0);
    EXPECT_EQ(rowWith(leave, "Se non esci tenterò di ritornare al dialogo precedente"), exit + 1);
    EXPECT_EQ(r.printed, "");
    // The x only completes the line in which F9 was pressed; it is not part of the dialogue.
    EXPECT_EQ(r.transcript.find("AMICO - X"), std::string::npos);
    EXPECT_NE(r.transcript.find("\r\nAMICO - Il cane\r\nDUMO:- "), std::string::npos);
}

TEST(ControlTranscript, LongTranscriptScrollsTheScreen) {
    std::string keys = kThroughOpening;
    // Fourteen exchanges of at least two rows each need 28 rows, more than the 25 of the screen.
    for (int n = 1; n <= 14; ++n) keys += "line il mio gatto numero " + std::to_string(n) + "\n";
    const ScenarioResult r = runScenario("control_f9_scroll", keys + "key F9\nline x\nshot view\n");
    const Picture view = shot(r, "view");
    // rowWith gives 0 for text that is not on the screen. The space after the 1 keeps numbers 10
    // to 14 from matching.
    EXPECT_EQ(rowWith(view, "AMICO - Il mio gatto numero 1 "), 0);
    EXPECT_GT(rowWith(view, "AMICO - Il mio gatto numero 14"), 0);
    EXPECT_EQ(rowWith(view, "Vuoi stampare tutto il dialogo? (S/N)"), 25);
}

TEST(ControlTranscript, PrintsHeaderDialogueAndPageFeed) {
    const ScenarioResult r =
        runScenario("control_f9_print", kTwoLines + "key F9\nline x\nkey s\nkey n\nkey n\n");
    const auto lines = printedLines(r.printed);
    // Three header lines, four empty ones, four of dialogue and seven empty ones at the end: 18 in
    // all. A reply broken over two lines would upset the count and the indices below.
    ASSERT_EQ(lines.size(), 3u + 4u + 4u + 7u);
    EXPECT_EQ(lines[0], "DUMO di S. Ferlo - VERS. PD  3/10/97");
    EXPECT_EQ(lines[1], "REGISTRAZIONE DEL DIALOGO TRA D.U.M.O. E AMICO");
    // Minutes and seconds may differ between runs, so the fixed start is compared here and just
    // the length below.
    EXPECT_EQ(lines[2].rfind("IN DATA: 03-02-2026ALLE ORE: 10:", 0), 0u) << lines[2];
    EXPECT_EQ(lines[2].size(), std::string("IN DATA: 03-02-2026ALLE ORE: 10:15:30").size());
    for (int i = 3; i <= 6; ++i) EXPECT_EQ(lines[i], "") << i;
    EXPECT_EQ(lines[7], "AMICO - Il gatto");
    EXPECT_EQ(lines[8].rfind("DUMO:- ", 0), 0u);
    EXPECT_EQ(lines[9], "AMICO - La mamma");
    EXPECT_EQ(lines[10].rfind("DUMO:- ", 0), 0u);
    for (std::size_t i = 11; i < lines.size(); ++i) EXPECT_EQ(lines[i], "") << i;
}

TEST(ControlTranscript, AFailedPrintIsReportedAndTheQuestionsGoOn) {
    // No scheduler at that address: the job cannot be sent anywhere.
    setenv("CUPS_SERVER", "/nonexistent/dumo-test.sock", 1);
    setenv("PRINTER", "dumo-nessuna", 1);
    ScenarioOptions options;
    // With printing to a file turned off, the job has to go by the printer settings made above.
    options.printToFile = false;
    const ScenarioResult r = runScenario(
        "control_f9_no_printer",
        kTwoLines + "key F9\nline x\nkey s\nshot failed\nkey n\nkey n\nline il cane\n", options);
    const Picture failed = shot(r, "failed");
    const int question = rowWith(failed, "Vuoi stampare tutto il dialogo? (S/N)");
    EXPECT_EQ(rowWith(failed, "Nessuna stampante disponibile"), question + 1);
    // The message takes the row under the question, and one row lies between it and the next
    // question.
    EXPECT_EQ(rowWith(failed, "Vuoi ricominciare? (S/N)"), question + 3);
    EXPECT_NE(r.transcript.find("AMICO - Il gatto"), std::string::npos);
    EXPECT_NE(r.transcript.find("AMICO - Il cane"), std::string::npos);
}

TEST(ControlTranscript, RestartBeginsAfreshWithTheKeysUnboundDuringTheOpening) {
    // After the restart F1 only ends the greeting's pause, as any key does there.
    const ScenarioResult r = runScenario("control_f9_restart", kTwoLines + R"(key F9
line x
key n
key s
key x
shot greeting
key F1
key g
line il cane
)");
    // Starting again also empties the transcript: the lines from before the restart are gone from
    // it.
    EXPECT_EQ(r.transcript.find("Il gatto"), std::string::npos);
    EXPECT_NE(r.transcript.find("\r\nAMICO - Il cane\r\nDUMO:- "), std::string::npos);
    EXPECT_EQ(rowWith(shot(r, "greeting"), "DUMO di S. Ferlo"), 1);
}

}  // namespace
}  // namespace dumo::testing

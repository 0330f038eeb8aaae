// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The function keys during the dialogue: the key list, the help files, the change of
// speaker, as the whole program runs them from key files.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/scenario.h"
#include "support/screen_reading.h"

namespace dumo::testing {
namespace {

// Presses function keys in the middle of a dialogue and checks what the screen shows and whether
// the talk goes on afterwards. Each test adds its own keys to those that pass the opening, runs
// the whole program on them, and reads the screenshots, the transcript or the trace. Most runs end
// with an ordinary line, whose reply proves that the key left the dialogue in working order. The
// start is held as a std::string so that literals can be joined to it with +.
const std::string kStart = kThroughOpening;

// The name must be one that a "shot" line in the same run's keys has used, since it becomes the
// file name.
Picture shot(const ScenarioResult& r, const std::string& name) {
    return readPng(r.shots + "/" + name + ".png");
}

// True only if the line stands whole in the transcript with a reply directly below it; a line that
// was recorded but not answered does not count. The caller gives it as the transcript writes it,
// with the speaker and a capital: "AMICO - Il gatto" for a typed "il gatto".
bool heard(const ScenarioResult& r, const std::string& userLine) {
    return r.transcript.find("\r\n" + userLine + "\r\nDUMO:- ") != std::string::npos;
}

TEST(ControlFunctionKeys, F1ShowsTheKeyListAndDropsTheLine) {
    const ScenarioResult r = runScenario(
        "control_keys_f1", kStart + "key F1\nline il cane\nshot keys\nkey x\nline il gatto\n");
    const Picture keys = shot(r, "keys");
    // Rows count from 1. The blanks at the ends of some texts are compared too, so they belong to
    // the expected screen.
    const std::pair<int, std::string> rows[] = {
        {1, "I TASTI FUNZIONE PERMETTONO DI:"},
        {3, "F1): Visualizza questo schermo"},
        {11, "F5): Istruzioni date da D.U.M.O "},
        {13, "F6): Cambio interlocutore  "},
        {17, "F8: Colori "},
        {21, "F10):Uscita"},
        {23, "    PREMI UN TASTO"},
    };
    for (const auto& [row, text] : rows) {
        // The byte length serves as the number of columns only because these texts are plain
        // ASCII; an accented letter would make it too long.
        EXPECT_EQ(textAt(keys, row, 1, static_cast<int>(text.size())), text) << row;
    }
    for (const int empty : {2, 4, 20, 22})
        EXPECT_EQ(textAt(keys, empty, 1, 80), std::string(80, ' '));
    // Searched with the capital the transcript would give it, as "il cane" in small letters would
    // be absent even if the line had been kept.
    EXPECT_EQ(r.transcript.find("Il cane"), std::string::npos);
    EXPECT_TRUE(heard(r, "AMICO - Il gatto"));
}

TEST(ControlFunctionKeys, HelpFilesShowTheirTextAndPause) {
    struct Case {
        const char* key;
        const char* firstLine;
    };
    const Case cases[] = {
        {"F2", "OBIETTIVI DEL PROGRAMMA"},
        {"F3", "SPUNTI DIDATTICI E METODI"},
        {"F4", "SUGGERIMENTI PER UN BUON DIALOGO CON D.U.M.O."},
    };
    for (const Case& c : cases) {
        // The key is part of the run's name, which keeps the three runs apart.
        const ScenarioResult r =
            runScenario(std::string("control_keys_") + c.key,
                        kStart + "key " + c.key + "\nline x\nshot help\nkey x\nline il gatto\n");
        const Picture help = shot(r, "help");
        EXPECT_EQ(rowWith(help, c.firstLine), 1) << c.key;
        // The last argument is the column: the prompt is indented by four blanks and so starts at
        // column 5.
        EXPECT_EQ(rowWith(help, "PREMI UN TASTO", 5), 23) << c.key;
        // rowWith gives 0 when the text is nowhere on the screen.
        EXPECT_EQ(rowWith(help, "fine"), 0) << c.key;
        EXPECT_TRUE(heard(r, "AMICO - Il gatto")) << c.key;
    }
}

TEST(ControlFunctionKeys, HelpFileLinesWithCommasKeepThemWhenQuoted) {
    const ScenarioResult r =
        runScenario("control_keys_manu", kStart + "key F4\nline x\nshot help\n");
    // The expected line has two commas, so a reader that stopped at the first one would lose "la
    // mamma" and the rest. The title holds row 1, hence a row greater than 1.
    EXPECT_GT(rowWith(shot(r, "help"), "- Usate gli articoli: il gatto, la mamma, i miei amici."),
              1);
}

TEST(ControlFunctionKeys, EditionAShowsTheFirstFieldOnly) {
    ScenarioOptions a;
    a.edition = engine::Edition::A;
    const ScenarioResult r =
        runScenario("control_keys_f2_a", kStart + "key F2\nline x\nshot help\n", a);
    const Picture help = shot(r, "help");
    EXPECT_EQ(rowWith(help, "OBIETTIVI DEL PROGRAMMA"), 1);
    EXPECT_EQ(rowWith(help, "D.U.M.O. è un personaggio"), 2);
    EXPECT_EQ(textAt(help, 5, 1, 80), std::string(80, ' '));
    EXPECT_EQ(rowWith(help, "Che cosa impara il bambino:"), 0);
}

TEST(ControlFunctionKeys, MissingHelpFileGetsANoticeAndTheDialogueGoesOn) {
    const std::filesystem::path empty =
        std::filesystem::path(DUMO_BINARY_DIR) / "scenarios" / "control_no_help_files";
    std::filesystem::create_directories(empty);
    ScenarioOptions options;
    // Replaces the whole list of folders, so the real help files cannot be found. The folder named
    // here has to stay empty for the notice to appear.
    options.helpFolders = {empty.string()};
    for (const char* key : {"F2", "F3", "F4"}) {
        const ScenarioResult r = runScenario(
            std::string("control_keys_missing_") + key,
            kStart + "key " + key + "\nline x\nshot notice\nkey x\nline il gatto\n", options);
        const Picture notice = shot(r, "notice");
        // The notice is spoken on the conversation screen, in big letters.
        EXPECT_EQ(rowWith(notice, "DUMO di S. Ferlo"), 1) << key;
        EXPECT_EQ(rowWith(notice, "PREMI UN TASTO", 5), 23) << key;
        EXPECT_TRUE(heard(r, "AMICO - Il gatto")) << key;
        EXPECT_EQ(r.transcript.find("AMICO - X"), std::string::npos) << key;
    }
}

// A function key pressed while the reply is written in big letters (4 s into the run) is
// served there and then; the dialogue goes on after it.
TEST(ControlFunctionKeys, AKeyPressedWhileTheReplyIsDrawnIsServedAtOnce) {
    const ScenarioResult r =
        runScenario("control_keys_during_reply",
                    kStart + "line il mio gatto\nat 4 key F1\nshot keys\nkey x\nline il cane\n");
    EXPECT_EQ(textAt(shot(r, "keys"), 1, 1, 31), "I TASTI FUNZIONE PERMETTONO DI:");
    // One row for each answered line: the key press adds none, and the line whose reply it
    // interrupted is not lost.
    EXPECT_EQ(traceRows(r.trace).size(), 2u);
    EXPECT_TRUE(heard(r, "AMICO - Il mio gatto"));
    EXPECT_TRUE(heard(r, "AMICO - Il cane"));
}

TEST(ControlFunctionKeys, F5ExplainsAgainAndF7DoesNothing) {
    // F7 comes first, so if it opened a screen or took a key, all the keys after it would fall out
    // of step. The raw string starts right after the bracket and its lines are not indented,
    // because every character in it becomes part of the key file.
    const ScenarioResult r = runScenario("control_keys_f5", kStart + R"(key F7
key F5
line x
key x
key x
key x
wait 2
key x
key s
shot reminders
key x
line il gatto
)");
    EXPECT_EQ(rowWith(shot(r, "reminders"), "Ah, dimenticavo!", 20), 4);
    EXPECT_TRUE(heard(r, "AMICO - Il gatto"));
    EXPECT_EQ(r.transcript.find("AMICO - X"), std::string::npos);
}

}  // namespace
}  // namespace dumo::testing

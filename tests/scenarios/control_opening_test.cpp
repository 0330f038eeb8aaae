// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ways through the opening dialogue, run as the whole program from key files.
#include <gtest/gtest.h>

#include "support/scenario.h"
#include "support/screen_reading.h"

namespace dumo::testing {
namespace {

// Title, greeting and presentation: the keys up to the name entry.
constexpr const char* kToName = "key x\nkey x\nkey x\n";
// A name and its confirmation: the keys up to the age entry.
const std::string kToAge = std::string(kToName) + "line mario\nkey s\n";

// Row and column count from 1, and the length is the number of screen cells read, so blanks in an
// expected text are compared as well.
std::string shotText(const ScenarioResult& r, const std::string& shot, int row, int column,
                     int length) {
    return textAt(readPng(r.shots + "/" + shot + ".png"), row, column, length);
}

// The line breaks on both sides make the match cover a whole line, and the reply prefix directly
// after it shows that the line was answered.
bool dialogueHeard(const ScenarioResult& r, const std::string& userLine) {
    return r.transcript.find("\r\n" + userLine + "\r\nDUMO:- ") != std::string::npos;
}

TEST(ControlOpening, NormalPathWithExplanationAndSuggestion) {
    // The 8 is the age, and the first n asks for the explanation. The keys after it answer one
    // pause or question each, so a screen added to or taken from the opening shifts all that
    // follow.
    const ScenarioResult r = runScenario("control_opening_normal", kToAge + R"(line 8
key n
key x
key x
key x
wait 2
key x
key n
key n
key s
key x
shot reminders
key x
shot known
key s
line il mio gatto
)");
    // The run stops because the key file is finished, with the dialogue still open, and not
    // because the program ended by itself.
    EXPECT_EQ(r.ending, app::RunEnding::KeysUsedUp);
    // The name was typed as "mario"; the heading and the speaker's lines show it with a capital.
    EXPECT_NE(r.transcript.find("REGISTRAZIONE DEL DIALOGO TRA D.U.M.O. E Mario\r\n"),
              std::string::npos);
    EXPECT_TRUE(dialogueHeard(r, "Mario - Il mio gatto"));
    EXPECT_EQ(shotText(r, "reminders", 4, 20, 16), "Ah, dimenticavo!");
    EXPECT_EQ(shotText(r, "reminders", 16, 20, 23), "Mi piace molto imparare");
    EXPECT_EQ(shotText(r, "reminders", 23, 5, 14), "PREMI UN TASTO");
    EXPECT_EQ(shotText(r, "known", 22, 12, 6), "(S/N?)");
}

TEST(ControlOpening, CreatorDeniedGoesOnToTheConfirmation) {
    // Starts from kToName because kToAge would already have entered another name. This name brings
    // one extra question; the n denies it, and the first s then confirms the name as for any other
    // user.
    const ScenarioResult r =
        runScenario("control_opening_not_creator", std::string(kToName) + R"(line silvano
key n
shot confirm
key s
line 10
key s
key s
line il cane
)");
    EXPECT_EQ(shotText(r, "confirm", 22, 34, 16), "E' GIUSTO? (s/n)");
    EXPECT_TRUE(dialogueHeard(r, "Silvano - Il cane"));
}

TEST(ControlOpening, AgesAreCheckedAgainstThreeAndNinetyNine) {
    struct Case {
        const char* typed;
        int row;
        const char* shown;
    };
    // Both limits are accepted and fractions count: 3 and 99 pass, while 2.9 and 99.5 are refused.
    // An empty entry is treated as too low, whereas a word is no number at all and gets its notice
    // one row lower, on row 23.
    const Case cases[] = {
        {"2.9", 22, "Mi pare un po' troppo poco..."},
        {"3", 22, "SE RISPONDI NO (n) TE LO SPIEGO"},
        {"7.5", 22, "SE RISPONDI NO (n) TE LO SPIEGO"},
        {"99", 22, "SE RISPONDI NO (n) TE LO SPIEGO"},
        {"99.5", 22, "Mi pare un po' troppo...      "},
        {"", 22, "Mi pare un po' troppo poco..."},
        {"otto", 23, "Cominciare da capo"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The same keys follow every age. After a refusal, 8 is the new age; after an accepted one
        // the yes/no question is already waiting, and the 8 typed there must not disturb it. Runs
        // are numbered, as the typed text may be empty.
        const ScenarioResult r = runScenario(
            "control_opening_age_" + std::to_string(n++),
            kToAge + "line " + c.typed + "\nshot after\nline 8\nkey s\nkey s\nline il gatto\n");
        const std::string expected = c.shown;
        EXPECT_EQ(shotText(r, "after", c.row, 2, static_cast<int>(expected.size())), expected)
            << "age " << c.typed;
        EXPECT_TRUE(dialogueHeard(r, "Mario - Il gatto")) << "age " << c.typed;
    }
}

TEST(ControlOpening, NamesOfThirteenCharactersPassAndLongerOnesDoNot) {
    struct Case {
        const char* typed;
        int row;
        int column;
        const char* shown;
    };
    // "Massimilianoo" has exactly 13 characters and passes; one more "o" makes 14 and is refused.
    // The length is taken without the blanks at the end, so the entry of 16 characters with three
    // of them passes too. A blank inside is refused at any length: "Anna Maria" has only 10. A
    // comma gets a different notice, on row 23.
    const Case cases[] = {
        {"Massimilianoo", 22, 34, "E' GIUSTO? (s/n)"},
        {"Massimilianooo", 22, 3, "NON HO CAPITO..."},
        {"Anna Maria", 22, 3, "NON HO CAPITO..."},
        // Blanks after the name cannot be seen: they are dropped as the ones before it.
        {"Luca ", 22, 34, "E' GIUSTO? (s/n)"},
        {"Massimilianoo   ", 22, 34, "E' GIUSTO? (s/n)"},
        {"Anna Maria ", 22, 3, "NON HO CAPITO..."},
        {"Anna,Maria", 23, 3, "Cominciare da capo"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The run stops at the shot, since the screen alone tells whether the name was taken:
        // either the confirmation question or a notice.
        const ScenarioResult r =
            runScenario("control_opening_name_" + std::to_string(n++),
                        std::string(kToName) + "line " + c.typed + "\nshot after\n");
        const std::string expected = c.shown;
        EXPECT_EQ(shotText(r, "after", c.row, c.column, static_cast<int>(expected.size())),
                  expected)
            << c.typed;
    }
}

TEST(ControlOpening, RefusedNameIsAskedAgainOnTheRowBelowTheNotice) {
    const ScenarioResult r = runScenario("control_opening_comma",
                                         std::string(kToName) + "line Anna,Maria\nshot after\n");
    // Row 24 is directly below the notice on row 23. The 37 cells include the blank after the
    // question mark.
    EXPECT_EQ(shotText(r, "after", 24, 3, 37), "SCRIVI IL TUO NOME E PREMI ENTER > ? ");
}

TEST(ControlOpening, EditionASaysRicominciare) {
    ScenarioOptions options;
    options.edition = engine::Edition::A;
    // The comma makes the age unreadable as one number, which brings up the notice. Edition B
    // words it "Cominciare da capo", so the two extra letters at the start tell the editions
    // apart.
    const ScenarioResult r =
        runScenario("control_opening_edition_a", kToAge + "line 1,5\nshot after\n", options);
    EXPECT_EQ(shotText(r, "after", 23, 2, 20), "Ricominciare da capo");
}

}  // namespace
}  // namespace dumo::testing

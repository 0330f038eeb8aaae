// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/program.h"

namespace dumo::app {

// Takes the arguments by value so that the program's name can go in front as argv[0]. The array
// has no closing null pointer: the count alone marks its end.
ParsedOptions parse(std::vector<const char*> args) {
    args.insert(args.begin(), "dumopd-b");
    return parseOptions(static_cast<int>(args.size()), args.data());
}

TEST(Options, HeadlessRunWithAllItsFiles) {
    // Both ways of giving a value are mixed here: as the next argument, and joined with "=" in
    // --print-to and --speed.
    const auto p =
        parse({"--headless", "--keys", "k.txt", "--clock", "2026-01-02 03:04:05", "--shots", "out",
               "--trace", "t.tsv", "--transcript", "tr.txt", "--print-to=p.txt", "--speed=0"});
    // A refused command line ends the test here, before the clock, which may be unset, is
    // dereferenced.
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.keys, "k.txt");
    EXPECT_EQ(p.options.clock->minute, 4);
    EXPECT_EQ(p.options.shots, "out");
    EXPECT_EQ(p.options.trace, "t.tsv");
    EXPECT_EQ(p.options.transcript, "tr.txt");
    EXPECT_EQ(p.options.printTo, "p.txt");
    EXPECT_EQ(p.options.speed, 0.0);
}

TEST(Options, TheVoiceIsOffUnlessAskedForAndItsWavFilesTurnItOn) {
    EXPECT_FALSE(parse({}).options.voice);
    EXPECT_TRUE(parse({"--voice"}).options.voice);
    // --voice is not given here: the WAV folder alone has to switch the voice on.
    const auto wav = parse({"--headless", "--keys", "k", "--voice-wav", "out"});
    EXPECT_TRUE(wav.options.voice);
    EXPECT_EQ(wav.options.voiceWav, "out");
    // As the last argument the option has nothing after it to take, and the message names the kind
    // of value wanted.
    EXPECT_EQ(parse({"--voice-wav"}).error, "--voice-wav vuole un valore, DIR");
}

// eSpeak NG's range of words a minute, a row on each side of both ends.
TEST(Options, TheVoiceRateTakesEightyToFourHundredFifty) {
    EXPECT_EQ(parse({}).options.voiceRate, 140);
    struct Case {
        const char* value;
        int rate;  // 0: refused
    };
    // Both ends are accepted and their neighbours 79 and 451 refused. 140.5 is within the range
    // but not whole, and 99999999999 does not fit a 32-bit int, so it must be refused rather than
    // wrapped into some other number.
    for (const Case& c :
         {Case{"80", 80}, Case{"450", 450}, Case{"200", 200}, Case{"79", 0}, Case{"451", 0},
          Case{"140.5", 0}, Case{"", 0}, Case{"-140", 0}, Case{"99999999999", 0}}) {
        const auto p = parse({"--voice-rate", c.value});
        if (c.rate == 0) {
            EXPECT_EQ(p.error,
                      std::string("--voice-rate vuole un numero intero da 80 a 450, non \"") +
                          c.value + "\"");
        } else {
            EXPECT_EQ(p.error, "") << c.value;
            EXPECT_EQ(p.options.voiceRate, c.rate);
        }
    }
}

// An empty file or folder name would mean the root folder ("/001.wav"): every option that
// takes one refuses it, whether the value follows a blank or an "=".
TEST(Options, AnEmptyFileOrFolderNameIsRefused) {
    // Counts the rows tested, so that the test cannot pass by finding no FILE or DIR option in the
    // table.
    int named = 0;
    for (const auto& row : optionTable()) {
        if (row.valueName != "FILE" && row.valueName != "DIR") continue;
        ++named;
        const std::string name(row.name);
        const std::string what = row.valueName == "DIR" ? "una cartella" : "un file";
        // Kept in a named string because parse receives only the pointer from c_str(), which must
        // stay valid during the call.
        const std::string joined = name + "=";
        // --headless comes with a good --keys, so a missing key file cannot be the error reported.
        // When the row is --keys itself, the second, empty value is refused although the first was
        // good.
        for (const auto& p : {parse({"--headless", "--keys", "k", name.c_str(), ""}),
                              parse({"--headless", "--keys", "k", joined.c_str()})}) {
            EXPECT_EQ(p.error, name + " vuole il nome di " + what + ", non \"\"") << name;
        }
    }
    EXPECT_GE(named, 6);  // --print-to, --keys, --shots, --trace, --transcript, --voice-wav
}

// The window sleeps the drawing time divided by the speed: only 0 (no sleep) and speeds a
// person could follow make a sleep of sensible length.
TEST(Options, SpeedIsZeroOrFromAHundredthToAHundred) {
    // Each value fails in its own way: nan compares false with both limits, so a plain "below or
    // above" check would let it through; 1e-300 and 0.001 are positive but under 0.01; 2x starts
    // with a number but does not end with it.
    for (const char* bad :
         {"nan", "inf", "-inf", "1e-300", "0.001", "1e300", "101", "-1", "2x", ""}) {
        EXPECT_EQ(parse({"--speed", bad}).error,
                  std::string("--speed vuole 0 o un numero da 0.01 a 100, non \"") + bad + "\"")
            << bad;
    }
    for (const double good : {0.0, 0.01, 0.5, 1.0, 2.0, 100.0}) {
        // The good values have at most two decimals, so the text form loses nothing (0.01 may be
        // written 0.010000) and the parsed speed can be compared exactly.
        const std::string text = std::to_string(good);
        const auto p = parse({"--speed", text.c_str()});
        EXPECT_EQ(p.error, "") << text;
        EXPECT_EQ(p.options.speed, good);
    }
}

// One command line and its answer. `args` leaves out the program's name, which the loop puts in
// front; an empty `out` or `err` means that nothing may be written there.
struct CommandLineCase {
    std::vector<const char*> args;
    int status;
    std::string out;  // what standard output begins with
    std::string err;  // standard error, whole
};

// What the program answers before it opens any window: help, version and mistakes.
TEST(Options, CommandLineAnswers) {
    const std::string seeHelp = " (vedi dumopd-b --help)\n";
    // Help and version end with status 0 even beside a --headless that lacks its --keys; mistakes
    // end with 2. An unknown --fast=1 is named without its value, and a line break inside an
    // argument is shown as "?", which keeps the message on one line. The unreadable key files get
    // no pointer to the help, since their command lines are well formed.
    const CommandLineCase cases[] = {
        {{"--help"}, 0, "D.U.M.O., un programma che dialoga", ""},
        {{"-h"}, 0, "D.U.M.O., un programma che dialoga", ""},
        {{"--headless", "--help"}, 0, "D.U.M.O., un programma che dialoga", ""},
        {{"--headless", "--version"}, 0, "dumopd-b " DUMO_VERSION " (D.U.M.O., edizione B)", ""},
        {{"--version"},
         0,
         "dumopd-b " DUMO_VERSION " (D.U.M.O., edizione B)\nCopyright 2026 The DUMOPD developers\n"
         "Licenza GPL-3.0-or-later: GNU GPL versione 3 o successiva",
         ""},
        {{"--fast"}, 2, "", "dumopd-b: opzione sconosciuta --fast" + seeHelp},
        {{"--fast=1"}, 2, "", "dumopd-b: opzione sconosciuta --fast" + seeHelp},
        {{"--ve\n0sion"}, 2, "", "dumopd-b: opzione sconosciuta --ve?0sion" + seeHelp},
        {{"keys.txt"}, 2, "", "dumopd-b: argomento inatteso \"keys.txt\"" + seeHelp},
        {{"--keys"}, 2, "", "dumopd-b: --keys vuole un valore, FILE" + seeHelp},
        {{"--help=yes"}, 2, "", "dumopd-b: --help non vuole un valore" + seeHelp},
        {{"--headless"}, 2, "", "dumopd-b: --headless vuole anche --keys FILE" + seeHelp},
        {{"--headless", "--keys", "k", "--shots", ""},
         2,
         "",
         "dumopd-b: --shots vuole il nome di una cartella, non \"\"" + seeHelp},
        {{"--speed", "-1"},
         2,
         "",
         "dumopd-b: --speed vuole 0 o un numero da 0.01 a 100, non \"-1\"" + seeHelp},
        {{"--speed", "2x"},
         2,
         "",
         "dumopd-b: --speed vuole 0 o un numero da 0.01 a 100, non \"2x\"" + seeHelp},
        {{"--speed=1\n2"},
         2,
         "",
         "dumopd-b: --speed vuole 0 o un numero da 0.01 a 100, non \"1?2\"" + seeHelp},
        {{"--clock", "noon"},
         2,
         "",
         "dumopd-b: --clock vuole \"AAAA-MM-GG HH:MM:SS\", non \"noon\"" + seeHelp},
        {{"--clock", "2026-02-30 10:00:00"},
         2,
         "",
         "dumopd-b: --clock vuole \"AAAA-MM-GG HH:MM:SS\", non \"2026-02-30 10:00:00\"" + seeHelp},
        {{"--headless", "--keys", "/nonexistent/keys"},
         2,
         "",
         "dumopd-b: cannot read the key file /nonexistent/keys\n"},
        // A folder opens like a file but holds no keys: it must not run as an empty file.
        {{"--headless", "--keys", "/"}, 2, "", "dumopd-b: cannot read the key file /\n"},
    };
    for (const auto& c : cases) {
        // The name is given with its folder, while the expected messages begin with the bare
        // "dumopd-b": the path must not show in them.
        std::vector<const char*> argv{"/usr/bin/dumopd-b"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        bool windowOpened = false;
        // The window maker only records that it was called and returns no host; for these command
        // lines the program has to finish without reaching it.
        const int status = runProgram(static_cast<int>(argv.size()), argv.data(),
                                      engine::Edition::B, [&](const Options&, std::string&) {
                                          windowOpened = true;
                                          return std::unique_ptr<platform::Host>();
                                      });
        // Both captures end before the first expectation, so that a failure's own report is not
        // swallowed. GoogleTest also allows one capture of each stream at a time, so they must be
        // closed before the next case.
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string shown = argv.size() > 1 ? argv[1] : "";
        EXPECT_EQ(status, c.status) << shown;
        EXPECT_TRUE(out.starts_with(c.out)) << shown << ": " << out;
        // Every text starts with an empty prefix, so the check above cannot notice output where
        // none is expected; this one does.
        EXPECT_EQ(out.empty(), c.out.empty()) << shown;
        EXPECT_EQ(err, c.err) << shown;
        EXPECT_FALSE(windowOpened) << shown;
    }
}

// The help is for a terminal: one screen of 80 columns, every option of the table in it.
TEST(Options, HelpFitsOneScreenAndNamesEveryOptionAndKey) {
    for (const auto edition : {engine::Edition::A, engine::Edition::B}) {
        const std::string help = helpText(edition);
        std::istringstream lines(help);
        int count = 0;
        // getline also counts a last line with no line break, and a closing line break adds no
        // extra line.
        for (std::string line; std::getline(lines, line); ++count) {
            std::size_t columns = 0;  // UTF-8 characters, not bytes
            // Continuation bytes have the form 10xxxxxx and are skipped. For example "è" is C3 A8:
            // C3 & C0 gives C0 and counts, A8 & C0 gives 80 and does not, so the letter takes one
            // column.
            for (const char ch : line) columns += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
            EXPECT_LE(columns, 80u) << line;
        }
        EXPECT_LE(count, 24);
        for (const auto& row : optionTable()) EXPECT_NE(help.find(row.name), std::string::npos);
        for (const char* key : {"F1", "F2", "F5", "F6", "F8", "F9", "F10", "F11", "F12"})
            EXPECT_NE(help.find(key), std::string::npos) << key;
        EXPECT_NE(help.find(programName(edition) + " [OPZIONI]"), std::string::npos);
    }
}

// Each manual page has a paragraph for every option of the table.
TEST(Options, ManualPagesDescribeEveryOption) {
    for (const char* page : {"dumopd.6.in", "dumopd.it.6.in"}) {
        // The pages are read from the source tree, by a path relative to the test data folder.
        std::ifstream in(std::string(DUMO_TEST_DATA_DIR) + "/../packaging/" + page);
        ASSERT_TRUE(in) << page;
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        for (const auto& row : optionTable()) {
            // For example --print-to is searched for as \-\-print\-to.
            std::string roff;  // as the page writes it, every '-' escaped
            for (const char c : row.name) roff += c == '-' ? "\\-" : std::string(1, c);
            // An option counts as described when its name opens a tagged paragraph: .TP, then a
            // bold macro on the next line, then the name. The blank or line break after it
            // matters: without it --voice would be found in the paragraph of --voice-wav.
            bool described = false;
            for (const char* macro : {".B ", ".BI ", ".BR "})
                for (const char after : {' ', '\n'})
                    described |=
                        text.find(std::string(".TP\n") + macro + roff + after) != std::string::npos;
            EXPECT_TRUE(described) << page << " " << row.name;
        }
    }
}

}  // namespace dumo::app

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as its command line runs it: statuses and the lines on standard error.
#include "app/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/file_size_limit.h"
#include "support/scenario.h"

namespace dumo::app {

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status = -1;
    std::string errors;  // what went to standard error
};

// Runs edition B headless on `keys` with the further options `extra`.
ProgramRun runHeadless(const std::string& name, const std::string& keys,
                       const std::vector<std::string>& extra = {}) {
    const fs::path dir = fs::path(DUMO_BINARY_DIR) / "program" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string keyFile = (dir / "keys.txt").string();
    std::ofstream(keyFile, std::ios::binary) << keys;
    std::vector<std::string> args{"dumopd-b", "--headless", "--keys", keyFile};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    auto noWindow = [](const Options&, std::string&) { return std::unique_ptr<platform::Host>(); };
    ::testing::internal::CaptureStderr();
    ProgramRun run;
    run.status =
        runProgram(static_cast<int>(argv.size()), argv.data(), engine::Edition::B, noWindow);
    run.errors = ::testing::internal::GetCapturedStderr();
    return run;
}

int lineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

TEST(Program, AKeyFileWithANumberOutOfRangeIsRefusedInOneLine) {
    for (const char* wait : {"nan", "inf", "1e300"}) {
        const ProgramRun run = runHeadless("bad-wait", std::string("key x\nwait ") + wait + "\n");
        EXPECT_EQ(run.status, 2) << wait;
        EXPECT_NE(run.errors.find("line 2: wait needs a number of seconds from 0 to 86400"),
                  std::string::npos)
            << run.errors;
        EXPECT_EQ(lineCount(run.errors), 1) << run.errors;
    }
}

const std::string kDialogue = std::string(testing::kThroughOpening) +
                              "line il mio gatto\nshot one\nline qwerty\nshot two\nline il cane\n";

// A key file given as a pipe (a shell's <(...), /dev/stdin) is read whole, as a file is.
TEST(Program, AKeyFileIsReadFromAPipeAsFromAFile) {
    const fs::path dir = fs::path(DUMO_BINARY_DIR) / "program" / "pipe";
    const std::string fromFile = (dir / "file.txt").string();
    EXPECT_EQ(
        runHeadless("pipe", kDialogue, {"--transcript", fromFile, "--shots", dir.string()}).status,
        0);
    const std::string fifo = (dir / "keys.fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const pid_t writer = fork();
    if (writer == 0) {
        std::ofstream(fifo, std::ios::binary) << kDialogue;
        _exit(0);
    }
    const std::string fromPipe = (dir / "pipe.txt").string();
    const std::string shots = dir.string();
    const char* argv[] = {"dumopd-b",     "--headless",     "--keys",  fifo.c_str(),
                          "--transcript", fromPipe.c_str(), "--shots", shots.c_str()};
    auto noWindow = [](const Options&, std::string&) { return std::unique_ptr<platform::Host>(); };
    EXPECT_EQ(runProgram(8, argv, engine::Edition::B, noWindow), 0);
    waitpid(writer, nullptr, 0);
    const std::string expected = testing::readFile(fromFile);
    EXPECT_NE(expected.find("QWERTY"), std::string::npos) << expected;
    EXPECT_EQ(testing::readFile(fromPipe), expected);
}

// An output that cannot be written is named once on standard error and the run ends with
// status 1, while the others are written whole.
TEST(Program, ATranscriptOnAFullDiskIsReportedAndTheTraceIsStillWritten) {
    const fs::path dir = fs::path(DUMO_BINARY_DIR) / "program" / "full_transcript";
    const ProgramRun run = runHeadless("full_transcript", kDialogue,
                                       {"--transcript", "/dev/full", "--trace",
                                        (dir / "trace.tsv").string(), "--shots", dir.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "dumopd-b: cannot write the transcript file /dev/full\n");
    EXPECT_EQ(lineCount(testing::readFile((dir / "trace.tsv").string())), 4);
}

TEST(Program, ATraceThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
    for (const std::string trace : {"/dev/full", "/nonexistent-folder/trace.tsv"}) {
        const fs::path dir = fs::path(DUMO_BINARY_DIR) / "program" / "full_trace";
        const ProgramRun run =
            runHeadless("full_trace", kDialogue,
                        {"--trace", trace, "--transcript", (dir / "transcript.txt").string(),
                         "--shots", dir.string()});
        EXPECT_EQ(run.status, 1) << trace;
        EXPECT_EQ(run.errors, "dumopd-b: cannot write the trace file " + trace + "\n");
        EXPECT_NE(testing::readFile((dir / "transcript.txt").string()).find("AMICO - Il cane"),
                  std::string::npos)
            << trace;
        EXPECT_TRUE(fs::file_size(dir / "two.png") > 0) << trace;
    }
}

// On a full disk no output is left half-written: each is named once and the folder holds
// what it held before. The run is a child process, so that only its files meet the full
// disk and standard error reaches the test through a pipe.
TEST(Program, AFullDiskLeavesNoHalfWrittenOutputs) {
    const fs::path dir = fs::path(DUMO_BINARY_DIR) / "program" / "full_disk";
    const auto in = [&](const char* name) { return (dir / name).string(); };
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "keys.txt", std::ios::binary) << kDialogue;
    const std::vector<std::string> args{
        "dumopd-b", "--headless",    "--keys",       in("keys.txt"),
        "--trace",  in("trace.tsv"), "--transcript", in("transcript.txt"),
        "--shots",  dir.string(),    "--voice-wav",  dir.string()};
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(pipeEnds[1], 2);
        close(pipeEnds[0]);
        std::vector<const char*> argv;
        for (const auto& a : args) argv.push_back(a.c_str());
        const testing::FileSizeLimit fullDisk(64);
        _exit(runProgram(static_cast<int>(argv.size()), argv.data(), engine::Edition::B,
                         [](const Options&, std::string&) { return nullptr; }));
    }
    close(pipeEnds[1]);
    std::string errors;
    char buffer[256];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        errors.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    for (const char* name : {"trace.tsv", "transcript.txt", "one.png", "two.png", "001.wav"})
        EXPECT_NE(errors.find(in(name) + "\n"), std::string::npos) << name << ": " << errors;
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // The texts said beside the WAV files are shorter than the limit: written whole.
        const bool textSaid = name.size() == 7 && name.ends_with(".txt");
        if (textSaid) {
            std::ifstream text(entry.path(), std::ios::binary);
            const std::string said((std::istreambuf_iterator<char>(text)), {});
            EXPECT_TRUE(said.ends_with("\n")) << name;
        } else {
            left.push_back(name);
        }
    }
    EXPECT_EQ(left, std::vector<std::string>{"keys.txt"});
}

TEST(Program, TheShotsFolderIsMadeWithItsParentsOrItsFailureReported) {
    const fs::path dir = fs::path(DUMO_BINARY_DIR) / "program" / "new_shots";
    const ProgramRun made =
        runHeadless("new_shots", "key x\nshot one\n", {"--shots", (dir / "a" / "b").string()});
    EXPECT_EQ(made.status, 0) << made.errors;
    EXPECT_TRUE(fs::file_size(dir / "a" / "b" / "one.png") > 0);

    // Under a file, no folder can be made: the shot is reported, the run goes on.
    std::ofstream(dir / "file") << "x";
    const fs::path under = dir / "file" / "shots";
    const ProgramRun refused =
        runHeadless("new_shots_refused", "key x\nshot one\n", {"--shots", under.string()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.errors,
              "dumopd-b: cannot write the screenshot " + (under / "one.png").string() + "\n");
}

// Running out of memory anywhere ends the program with one calm line and status 1, never
// with an uncaught exception.
TEST(Program, RunningOutOfMemoryEndsTheProgramCalmly) {
    const char* argv[] = {"dumopd-b"};
    ::testing::internal::CaptureStderr();
    const int status =
        runProgram(1, argv, engine::Edition::B,
                   [](const Options&, std::string&) -> std::unique_ptr<platform::Host> {
                       throw std::bad_alloc();
                   });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "dumopd-b: not enough memory to go on\n");
}

TEST(Program, AScreenshotOnAFullDiskIsReportedAndTheNextIsWritten) {
    const fs::path dir = fs::path(DUMO_BINARY_DIR) / "program" / "full_shot";
    runHeadless("full_shot", "key x\n");  // makes the folder afresh
    fs::create_symlink("/dev/full", dir / "one.png");
    const ProgramRun run = runHeadless("full_shot_run", kDialogue, {"--shots", dir.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors,
              "dumopd-b: cannot write the screenshot " + (dir / "one.png").string() + "\n");
    EXPECT_TRUE(fs::file_size(dir / "two.png") > 0);
}

}  // namespace dumo::app

// The program as its command line runs it: statuses and the lines on standard error.
#include "app/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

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

}  // namespace

TEST(Program, AKeyFileWithANumberOutOfRangeIsRefusedInOneLine) {
    for (const char* wait : {"nan", "inf", "1e300"}) {
        const ProgramRun run = runHeadless("bad-wait", std::string("key x\nwait ") + wait + "\n");
        EXPECT_EQ(run.status, 2) << wait;
        EXPECT_NE(run.errors.find("line 2: wait needs a number of seconds from 0 to 86400"),
                  std::string::npos)
            << run.errors;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
}

}  // namespace dumo::app

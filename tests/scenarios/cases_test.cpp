// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The scenarios kept as files in cases/: for every NAME.keys the whole program runs the
// keys headless (edition B, the fixed clock of the scenarios) and must write NAME.trace
// and NAME.transcript byte for byte, print NAME.printed (nothing when there is none) and
// end as NAME.ending says. A new case is a key file: run this test once with
// DUMO_WRITE_MISSING_CASES=1 to write the outputs it lacks, read them, and keep them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/scenario.h"

namespace dumo::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kCases = fs::path(DUMO_TEST_DATA_DIR) / "scenarios" / "cases";

std::vector<std::string> caseNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kCases)) {
        if (entry.path().extension() == ".keys") names.push_back(entry.path().stem().string());
    }
    std::ranges::sort(names);
    return names;
}

std::string endingName(app::RunEnding ending) {
    switch (ending) {
        case app::RunEnding::ProgramEnded:
            return "program ended";
        case app::RunEnding::KeysUsedUp:
            return "keys used up";
        case app::RunEnding::WindowClosed:
            return "window closed";
        case app::RunEnding::NotStarted:
            break;
    }
    return "not started";
}

// The first line where two texts part, for a message that points at it.
std::string firstDifference(const std::string& expected, const std::string& written) {
    const std::size_t at =
        static_cast<std::size_t>(std::ranges::mismatch(expected, written).in1 - expected.begin());
    const std::size_t newline = at == 0 ? std::string::npos : expected.rfind('\n', at - 1);
    const std::size_t from = newline == std::string::npos ? 0 : newline + 1;
    auto lineOf = [from](const std::string& text) {
        return from > text.size() ? std::string() : text.substr(from, text.find('\n', from) - from);
    };
    const auto line = std::count(expected.begin(), expected.begin() + from, '\n') + 1;
    return "line " + std::to_string(line) + "\n  expected: " + lineOf(expected) +
           "\n  written:  " + lineOf(written);
}

// Compares a written output with its expected file; a missing file is written from the run
// when asked to, and otherwise fails.
void expectOutput(const std::string& name, const std::string& extension, const std::string& written,
                  bool optional = false) {
    const fs::path path = kCases / (name + extension);
    if (!fs::exists(path)) {
        if (optional && written.empty()) return;
        if (std::getenv("DUMO_WRITE_MISSING_CASES")) {
            std::ofstream(path, std::ios::binary) << written;
            return;
        }
        ADD_FAILURE() << path << " is missing (DUMO_WRITE_MISSING_CASES=1 writes it)";
        return;
    }
    const std::string expected = readFile(path.string());
    EXPECT_TRUE(expected == written)
        << name << extension << " differs at " << firstDifference(expected, written);
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, WritesItsExpectedOutputsAndEndsAsExpected) {
    const std::string& name = GetParam();
    const ScenarioResult r =
        runScenario("case_" + name, readFile((kCases / (name + ".keys")).string()));
    EXPECT_EQ(r.status, 0);  // a used-up key file ends the run as well as leaving does
    expectOutput(name, ".ending", endingName(r.ending) + "\n");
    expectOutput(name, ".trace", r.trace);
    expectOutput(name, ".transcript", r.transcript);
    expectOutput(name, ".printed", r.printed, true);
}

INSTANTIATE_TEST_SUITE_P(Cases, Scenario, ::testing::ValuesIn(caseNames()),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace dumo::testing

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace dumo::platform {

namespace fs = std::filesystem;

TEST(HelpTextFolders, InstalledFolderIsFoundFromTheProgramsPlaceThenTheSource) {
    EXPECT_EQ(helpTextFolders("/opt/school/bin/dumopd-b"),
              (std::vector<std::string>{"/opt/school/share/dumopd", DUMO_SOURCE_DATA_DIR}));
    EXPECT_EQ(helpTextFolders(""), (std::vector<std::string>{DUMO_SOURCE_DATA_DIR}));
    // The running test program is found through /proc: its folder's ../share/dumopd comes first.
    const auto running = helpTextFolders();
    ASSERT_EQ(running.size(), 2u);
    EXPECT_EQ(
        running[0],
        (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/dumopd").string());
}

class HelpTextLookup : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/dumo-help-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "cwd");
        fs::create_directories(root_ / "first");
        fs::create_directories(root_ / "second");
        previous_ = fs::current_path();
        fs::current_path(root_ / "cwd");
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(root_);
    }
    void write(const fs::path& path, const std::string& text) {
        std::ofstream(root_ / path, std::ios::binary) << text;
    }
    std::optional<std::string> read(const std::string& name) {
        const auto file =
            openHelpText(name, {(root_ / "first").string(), (root_ / "second").string()});
        return file ? std::optional(file->bytes) : std::nullopt;
    }

    fs::path root_;
    fs::path previous_;
};

TEST_F(HelpTextLookup, CurrentFolderFirstThenEachFolderInTurn) {
    write("second/obbi", "second");
    EXPECT_EQ(read("obbi"), "second");
    write("first/obbi", "first");
    EXPECT_EQ(read("obbi"), "first");
    write("cwd/obbi", "here");
    EXPECT_EQ(read("obbi"), "here");
    EXPECT_EQ(read("dida"), std::nullopt);
}

// A folder or a device named like a help text is not one: the next place is tried, as
// when the name is missing.
TEST_F(HelpTextLookup, OnlyARegularFileIsTaken) {
    fs::create_directories(root_ / "cwd" / "obbi");
    fs::create_symlink("/dev/null", root_ / "first" / "obbi");
    EXPECT_EQ(read("obbi"), std::nullopt);
    write("second/obbi", "second");
    EXPECT_EQ(read("obbi"), "second");
}

// A file far longer than any help text (an 8 GB one, sparse here) is passed over as a
// missing one is, without reading it; one of the longest size is read whole.
TEST_F(HelpTextLookup, AFileBeyondTheLongestHelpTextIsPassedOver) {
    write("cwd/obbi", "");
    fs::resize_file(root_ / "cwd" / "obbi", std::uintmax_t{8} << 30);
    write("first/obbi", "");
    fs::resize_file(root_ / "first" / "obbi", kLongestHelpText + 1);
    write("second/obbi", "");
    fs::resize_file(root_ / "second" / "obbi", kLongestHelpText);
    const auto text = read("obbi");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), kLongestHelpText);
    fs::remove(root_ / "second" / "obbi");
    EXPECT_EQ(read("obbi"), std::nullopt);
}

}  // namespace dumo::platform

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/output_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/png_file.h"
#include "platform/printer.h"
#include "platform/wav_file.h"
#include "support/file_size_limit.h"

namespace dumo::platform {
namespace {

namespace fs = std::filesystem;

// Lists a folder by the entries' own names, links included. The names are sorted because
// directory_iterator gives them in no fixed order.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

// Binary mode keeps the bytes as they lie in the file; a file that cannot be opened reads as an
// empty string.
std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// One way of writing a file, reduced to a path and a success flag so that the same tests run over
// each. The name serves as the file name in the test folder and as the label of a failure.
struct Writer {
    const char* name;
    std::function<bool(const std::string& path)> write;
};

const std::array<std::uint8_t, kScreenWidth * kScreenHeight> kBlankScreen{};
const std::vector<std::int16_t> kSamples(4000, 1000);

// Each writer must produce more than 64 bytes: the first test relies on it to run into its size
// limit, the second to tell new content from old.
const Writer kWriters[] = {
    {"screen.png", [](const std::string& p) { return writePng(p, FrameView{kBlankScreen}); }},
    {"icon.png",
     [](const std::string& p) {
         return writePng(p, RgbaImage{64, 64, std::vector<std::uint32_t>(64 * 64, 0x11223344)});
     }},
    {"voice.wav", [](const std::string& p) { return writeWav(p, kSamples, 22050); }},
    {"printed.txt",
     [](const std::string& p) { return printText(std::string(5000, 'x'), p).printed; }},
    {"whole.txt", [](const std::string& p) { return writeWholeFile(p, std::string(5000, 'y')); }},
};

// Gives an empty folder under the temporary directory. The process id keeps runs at the same time
// apart, and what an earlier call left under that name is removed first.
fs::path freshFolder(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("dumo_output_file_" + std::to_string(getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// On a full disk, a file that was there keeps its old bytes and one that was not stays
// away: no half-written file and no temporary one is left in the folder.
TEST(OutputFile, AWriteThatFailsLeavesTheFolderAsItWas) {
    for (const auto& writer : kWriters) {
        const fs::path dir = freshFolder(writer.name);
        // The unnamed stream closes at the end of this statement, so the seven bytes are in the
        // file before the limit is set.
        std::ofstream(dir / "old.txt") << "before\n";
        // The relative target is resolved from the link's own folder, so the link leads to the
        // old.txt beside it.
        fs::create_symlink("old.txt", dir / "link.txt");
        {
            // The limit lives only in this block, so the folder is looked at after it has ended.
            // Both a new name and an existing file are tried under it.
            const testing::FileSizeLimit fullDisk(64);
            EXPECT_FALSE(writer.write((dir / writer.name).string())) << writer.name;
            EXPECT_FALSE(writer.write((dir / "old.txt").string())) << writer.name;
        }
        EXPECT_EQ(namesIn(dir), (std::vector<std::string>{"link.txt", "old.txt"})) << writer.name;
        EXPECT_EQ(contentsOf(dir / "old.txt"), "before\n") << writer.name;
    }
}

// A written file takes its name whole; through a link, the linked file is the one that
// changes; a device is written straight into.
TEST(OutputFile, AWholeFileTakesItsNameAndLinksAndDevicesStay) {
    for (const auto& writer : kWriters) {
        const fs::path dir = freshFolder(writer.name);
        std::ofstream(dir / "old.txt") << "before\n";
        fs::create_symlink("old.txt", dir / "link.txt");
        EXPECT_TRUE(writer.write((dir / writer.name).string())) << writer.name;
        EXPECT_TRUE(writer.write((dir / "link.txt").string())) << writer.name;
        std::vector<std::string> expected{"link.txt", "old.txt", writer.name};
        // The writer's name sorts to a different place each time: icon.png comes before link.txt,
        // voice.wav after old.txt.
        std::ranges::sort(expected);
        EXPECT_EQ(namesIn(dir), expected);
        EXPECT_TRUE(fs::is_symlink(dir / "link.txt")) << writer.name;
        // The old content was 7 bytes, so a size above 64 shows that the write through the link
        // reached its target, whether the writer replaces or appends.
        EXPECT_GT(fs::file_size(dir / "old.txt"), 64u) << writer.name;
        // On Linux, writes to this device fail as on a full disk. The next check makes sure that
        // it is still a device and no regular file has taken its name.
        EXPECT_FALSE(writer.write("/dev/full")) << writer.name;
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
        EXPECT_TRUE(writer.write("/dev/null")) << writer.name;
        EXPECT_FALSE(writer.write((dir / "missing-folder" / "x").string())) << writer.name;
    }
}

// Each print job goes after those already in the print file.
TEST(OutputFile, APrintFileKeepsTheJobsBeforeIt) {
    // The folder starts empty, so the first job creates the file and the second has to append to
    // it.
    const fs::path file = freshFolder("print") / "printed.txt";
    ASSERT_TRUE(printText("one\r\n", file.string()).printed);
    ASSERT_TRUE(printText("two\r\n", file.string()).printed);
    EXPECT_EQ(contentsOf(file), "one\r\ntwo\r\n");
}

}  // namespace
}  // namespace dumo::platform

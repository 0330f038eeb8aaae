// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wav_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace {

TEST(WavFile, AWrittenFileHoldsItsHeaderAndSamplesAndAFullDiskIsReported) {
    const std::array<std::int16_t, 100> samples{};
    const auto path = std::filesystem::temp_directory_path() /
                      ("dumo_wav_file_test_" + std::to_string(getpid()) + ".wav");
    ASSERT_TRUE(dumo::platform::writeWav(path.string(), samples, 22050));
    EXPECT_EQ(std::filesystem::file_size(path), 44u + 2 * samples.size());
    std::filesystem::remove(path);
    EXPECT_FALSE(dumo::platform::writeWav("/dev/full", samples, 22050));
    EXPECT_FALSE(dumo::platform::writeWav("/nonexistent-folder/x.wav", samples, 22050));
}

// The whole file of two samples, byte for byte: every field of the header, the samples
// little-endian.
TEST(WavFile, TheHeaderCountsTheFileTheRateAndTheSamples) {
    const std::array<std::int16_t, 2> samples{1, -2};
    const auto path = std::filesystem::temp_directory_path() /
                      ("dumo_wav_header_test_" + std::to_string(getpid()) + ".wav");
    ASSERT_TRUE(dumo::platform::writeWav(path.string(), samples, 22050));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    const std::string expected(
        "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0"  // 40 bytes follow; PCM, mono
        "\x22\x56\0\0\x44\xAC\0\0"                      // 22050 samples, 44100 bytes a second
        "\x02\0\x10\0data\x04\0\0\0"                    // 2 bytes a sample, 16 bits; 4 bytes
        "\x01\0\xFE\xFF",                               // 1 and -2
        48);
    EXPECT_EQ(bytes, expected);
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wav_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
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

}  // namespace

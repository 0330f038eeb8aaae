// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/png_file.h"

#include <gtest/gtest.h>

#include <random>

namespace dumo::platform {
namespace {

// A picture that does not compress, so that libpng itself meets the full disk midway
// rather than only the closing of the file.
RgbaImage noise(int size) {
    RgbaImage image{size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size * size))};
    std::mt19937 random(7);
    for (auto& pixel : image.pixels) pixel = static_cast<std::uint32_t>(random());
    return image;
}

// Whether the disk fills while libpng writes or only at the close, the answer is false,
// nothing is printed, and nothing is left allocated (the sanitizer build checks leaks).
TEST(PngFile, AFullDiskIsReportedQuietlyWhereverItShows) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kScreenWidth * kScreenHeight), 1);
    FrameView frame{pixels, {}};
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(writePng("/dev/full", noise(256)));
    EXPECT_FALSE(writePng("/dev/full", frame));
    EXPECT_FALSE(writePng("/nonexistent-folder/x.png", frame));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace dumo::platform

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/png_file.h"

#include <gtest/gtest.h>

#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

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

// An icon's pixels are 0xRRGGBBAA: the file holds them as R, G, B, A, row by row.
TEST(PngFile, AnIconIsWrittenAsItsRgbaBytes) {
    const RgbaImage icon{2, 2, {0x112233FFu, 0x445566FFu, 0x778899FFu, 0xAABBCC80u}};
    const auto path = std::filesystem::temp_directory_path() /
                      ("dumo_png_icon_test_" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(writePng(path.string(), icon));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr));
    std::filesystem::remove(path);
    EXPECT_EQ(image.width, 2u);
    EXPECT_EQ(image.height, 2u);
    EXPECT_EQ(bytes, (std::vector<png_byte>{0x11, 0x22, 0x33, 0xFF, 0x44, 0x55, 0x66, 0xFF, 0x77,
                                            0x88, 0x99, 0xFF, 0xAA, 0xBB, 0xCC, 0x80}));
}

}  // namespace
}  // namespace dumo::platform

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/face_icon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/script_host.h"
#include "screen/face.h"

namespace dumo::screen {
namespace {

constexpr std::uint32_t kBlack = 0x000000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

std::uint32_t at(const platform::RgbaImage& icon, int x, int y) {
    return icon.pixels[static_cast<std::size_t>(y * icon.width + x)];
}

// Left, top, right, bottom of the pixels that are not the background.
std::array<int, 4> faceBounds(const platform::RgbaImage& icon) {
    std::array<int, 4> b = {icon.width, icon.height, -1, -1};
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x)
            if (at(icon, x, y) != kBlack)
                b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
    return b;
}

TEST(FaceIcon, EverySizeIsAnOpaqueSquareWithTheFaceCentredAndFillingIt) {
    for (const int size : {16, 32, 48, 64, 128, 192, 256, 512}) {
        const auto icon = renderFaceIcon(size);
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        ASSERT_EQ(icon.pixels.size(), static_cast<std::size_t>(size * size));
        EXPECT_TRUE(std::all_of(icon.pixels.begin(), icon.pixels.end(), [](std::uint32_t p) {
            return (p & 0xFF) == 0xFF;
        })) << size;
        const auto [left, top, right, bottom] = faceBounds(icon);
        EXPECT_GE(left, 1) << size;  // a margin all round
        EXPECT_GE(top, 1) << size;
        EXPECT_LE(std::abs(left - (size - 1 - right)), 1) << size;
        EXPECT_LE(std::abs(top - (size - 1 - bottom)), 1) << size;
        EXPECT_GE((right - left + 1) * 3, size * 2) << size;  // 11 face units by 12
        EXPECT_GE((bottom - top + 1) * 4, size * 3) << size;
    }
    EXPECT_TRUE(renderFaceIcon(15).pixels.empty());
}

// From 32 pixels up the icon is the screen's own face, each screen pixel a square of
// icon pixels: the same picture as drawFace makes, only centred and enlarged.
TEST(FaceIcon, IsTheFaceDrawFaceDrawsEnlargedPixelByPixel) {
    struct Case {
        int size, scale, enlarge;
    };
    for (const auto [size, scale, enlarge] : {Case{32, 2, 1}, Case{128, 3, 3}, Case{256, 3, 6}}) {
        platform::ScriptHost host({}, {});
        Display d(host);
        drawFace(d, 0, scale);
        const auto icon = renderFaceIcon(size);
        const auto [left, top, right, bottom] = faceBounds(icon);
        // The smiling face begins one face unit from the screen's left and top edges.
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const int sx = scale + (x - left) / enlarge, sy = scale + (y - top) / enlarge;
                ASSERT_EQ(at(icon, x, y), d.readPixel(sx, sy) != 0 ? kWhite : kBlack)
                    << size << " at " << x << "," << y;
            }
        }
    }
}

// At 16 pixels, two screen pixels each way make one icon pixel: the face stays lines with
// dark between them, not a blot, and the solid pupils are full ink, one each side.
TEST(FaceIcon, SixteenPixelsKeepsTheLinesApartAndTwoEyes) {
    const auto icon = renderFaceIcon(16);
    const auto [left, top, right, bottom] = faceBounds(icon);
    int dark = 0, fullInk = 0;
    bool leftEye = false, rightEye = false;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            dark += at(icon, x, y) == kBlack;
            fullInk += at(icon, x, y) == kWhite;
            if (y < 8 && at(icon, x, y) == kWhite) (x < 8 ? leftEye : rightEye) = true;
        }
    }
    const int area = (right - left + 1) * (bottom - top + 1);
    EXPECT_GE(dark * 3, area);
    EXPECT_LE(fullInk * 8, area);  // lines thinner than a pixel are grey
    EXPECT_TRUE(leftEye);
    EXPECT_TRUE(rightEye);
}

}  // namespace
}  // namespace dumo::screen

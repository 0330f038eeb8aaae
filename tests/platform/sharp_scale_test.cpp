// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sharp scaling, on plain pictures: thin lines and the title at the window
// sizes that matter, from a netbook's small window to a full-screen desktop.
#include "platform/sharp_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/host.h"
#include "support/screen_reading.h"

namespace dumo::platform {

namespace {

constexpr std::uint32_t kWhite = 0xffffff;
constexpr int kSpacing = 8;  // between two lines of a test screen

// Windows, and the picture that fits in each: 533x400, 400x300, 1067x800, 1333x1000.
const PixelSize kWindows[] = {{533, 400}, {800, 300}, {1067, 800}, {1920, 1080}};

PixelSize fittedIn(PixelSize window) {
    const PixelRect place = fitScreen(window.width, window.height);
    return {place.width, place.height};
}

// A screen of 1-pixel lines, `kSpacing` apart, down at the columns and across at the rows
// that are `phase` past a multiple of the spacing.
RgbPicture linesAt(int phase) {
    RgbPicture screen{kScreenWidth, kScreenHeight, {}};
    screen.rgb.resize(std::size_t{kScreenWidth} * kScreenHeight);
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            const bool lit = x % kSpacing == phase || y % kSpacing == phase;
            screen.rgb[static_cast<std::size_t>(y * kScreenWidth + x)] = lit ? kWhite : 0;
        }
    }
    return screen;
}

int brightness(std::uint32_t rgb) {
    return static_cast<int>(rgb >> 8 & 0xff);
}

// The device pixels [first, last] where source pixel `at` of `source` lands in `fitted`,
// one more either side for the filter's spread.
struct Span {
    int first, last;
};
Span spanOf(int at, int source, int fitted) {
    const int first = at * fitted / source - 1;
    const int last = ((at + 1) * fitted + source - 1) / source;
    return {std::max(first, 0), std::min(last, fitted - 1)};
}
// The device pixel at the centre of source pixel `at`.
int centreOf(int at, int source, int fitted) {
    return (2 * at + 1) * fitted / (2 * source);
}

// How one line looks across its span: its brightest device pixel, how many are lit at all
// (a tenth of white or more), and the darkest of the two device pixels midway to the
// lines beside it (black where nothing lies).
struct Stroke {
    int peak = 0, width = 0, gap = 0;
};
template <class Read>
Stroke strokeAt(int at, int source, int fitted, Read read) {
    Stroke stroke;
    const Span span = spanOf(at, source, fitted);
    for (int d = span.first; d <= span.last; ++d) {
        const int b = read(d);
        stroke.peak = std::max(stroke.peak, b);
        if (b >= 255 / 10) ++stroke.width;
    }
    for (const int beside : {at - kSpacing / 2, at + kSpacing / 2}) {
        if (beside >= 0 && beside < source) {
            stroke.gap = std::max(stroke.gap, read(centreOf(beside, source, fitted)));
        }
    }
    return stroke;
}

}  // namespace

TEST(SharpScale, EveryThinLineStaysVisibleAndKeepsItsWidthWithinOneDevicePixel) {
    for (const PixelSize window : kWindows) {
        const PixelSize fitted = fittedIn(window);
        const std::string where =
            std::to_string(window.width) + "x" + std::to_string(window.height) + " window";
        int narrowest[2] = {1 << 20, 1 << 20}, widest[2] = {0, 0};  // down, across
        for (int phase = 0; phase < kSpacing; ++phase) {
            const RgbPicture scaled = sharpScale(linesAt(phase), fitted);
            ASSERT_EQ(scaled.width, fitted.width);
            ASSERT_EQ(scaled.height, fitted.height);
            // Lines down, read along a row midway between two lines across; and the other way.
            const int row = centreOf(phase + kSpacing / 2, kScreenHeight, fitted.height);
            const int column = centreOf(phase + kSpacing / 2, kScreenWidth, fitted.width);
            for (int x = phase; x < kScreenWidth; x += kSpacing) {
                const Stroke s = strokeAt(x, kScreenWidth, fitted.width,
                                          [&](int d) { return brightness(scaled.at(d, row)); });
                EXPECT_GE(s.peak, 255 / 5) << "column " << x << " lost in a " << where;
                EXPECT_EQ(s.gap, 0) << "column " << x << " spreads in a " << where;
                narrowest[0] = std::min(narrowest[0], s.width);
                widest[0] = std::max(widest[0], s.width);
            }
            for (int y = phase; y < kScreenHeight; y += kSpacing) {
                const Stroke s = strokeAt(y, kScreenHeight, fitted.height,
                                          [&](int d) { return brightness(scaled.at(column, d)); });
                EXPECT_GE(s.peak, 255 / 5) << "row " << y << " lost in a " << where;
                EXPECT_EQ(s.gap, 0) << "row " << y << " spreads in a " << where;
                narrowest[1] = std::min(narrowest[1], s.width);
                widest[1] = std::max(widest[1], s.width);
            }
        }
        EXPECT_LE(widest[0] - narrowest[0], 1) << "lines down in a " << where;
        EXPECT_LE(widest[1] - narrowest[1], 1) << "lines across in a " << where;
        EXPECT_GE(narrowest[0], 1) << where;
    }
}

// Each device pixel of the title is close to the share of white the screen has in its
// place: a column dropped, or shown in a neighbour's place, is off by most of white.
TEST(SharpScale, TheTitleIsShownFaithfullyEverywhere) {
    const testing::Picture title =
        testing::readPng(std::string(DUMO_TEST_DATA_DIR) + "/screen/golden/title.png");
    ASSERT_EQ(title.width, kScreenWidth);
    const RgbPicture screen{title.width, title.height, title.rgb};
    for (const PixelSize window : kWindows) {
        const PixelSize fitted = fittedIn(window);
        const RgbPicture scaled = sharpScale(screen, fitted);
        // How much of source pixel s lies in device pixel d, along one axis.
        const auto share = [](int s, int d, int source, int target) {
            const double low = double(d) * source / target, high = double(d + 1) * source / target;
            return std::max(0.0, std::min(high, s + 1.0) - std::max(low, double(s))) * target /
                   source;
        };
        double worst = 0;
        for (int v = 0; v < fitted.height; ++v) {
            for (int u = 0; u < fitted.width; ++u) {
                double white = 0;
                const int x0 = u * kScreenWidth / fitted.width;
                const int y0 = v * kScreenHeight / fitted.height;
                for (int y = y0; y < std::min(y0 + 3, kScreenHeight); ++y) {
                    for (int x = x0; x < std::min(x0 + 4, kScreenWidth); ++x) {
                        white += share(x, u, kScreenWidth, fitted.width) *
                                 share(y, v, kScreenHeight, fitted.height) *
                                 brightness(screen.at(x, y));
                    }
                }
                worst = std::max(worst, std::abs(brightness(scaled.at(u, v)) - white));
            }
        }
        EXPECT_LT(worst, 255 / 4.0) << "in a " << window.width << "x" << window.height << " window";
    }
}

TEST(SharpScale, AtWholeScalesEachPixelIsRepeatedExactly) {
    const RgbPicture screen = linesAt(3);
    for (const PixelSize fitted : {PixelSize{640, 200}, PixelSize{1280, 600}}) {
        const RgbPicture scaled = sharpScale(screen, fitted);
        const int across = fitted.width / kScreenWidth, down = fitted.height / kScreenHeight;
        int differing = 0;
        for (int y = 0; y < fitted.height; ++y) {
            for (int x = 0; x < fitted.width; ++x) {
                differing += scaled.at(x, y) != screen.at(x / across, y / down);
            }
        }
        EXPECT_EQ(differing, 0) << fitted.width << "x" << fitted.height;
    }
}

TEST(SharpScale, AFlatColourStaysExactlyThatColourAtAnySize) {
    const RgbPicture grey{
        kScreenWidth, kScreenHeight,
        std::vector<std::uint32_t>(std::size_t{kScreenWidth} * kScreenHeight, 0xaa5500)};
    for (const PixelSize fitted :
         {PixelSize{133, 100}, PixelSize{533, 400}, PixelSize{1067, 800}, PixelSize{2667, 2000}}) {
        const RgbPicture scaled = sharpScale(grey, fitted);
        EXPECT_EQ(std::ranges::count(scaled.rgb, 0xaa5500u), fitted.width * fitted.height)
            << fitted.width << "x" << fitted.height;
    }
}

TEST(SharpScale, AnEmptyPictureIsEmpty) {
    EXPECT_TRUE(sharpScale(linesAt(0), {0, 0}).rgb.empty());
    EXPECT_TRUE(sharpScale(linesAt(0), {-4, 100}).rgb.empty());
}

}  // namespace dumo::platform

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_geometry.h"

#include <gtest/gtest.h>

namespace dumo::platform {

TEST(WindowGeometry, FitsTheLargestPictureKeepingAWholeScaleWhereItCostsLittle) {
    // The prescale: how many device pixels each screen pixel becomes before the linear
    // filter, across and down; 0 across where the picture is narrower than the screen.
    struct Case {
        int width, height;
        PixelRect expected;
        PixelSize prescale;
    };
    const Case cases[] = {
        {267, 200, {0, 0, 267, 200}, {0, 1}},          // one line per line, exactly
        {1920, 1080, {293, 40, 1333, 1000}, {3, 5}},   // 1000 lines cost 80 of 1080
        {1067, 800, {0, 0, 1067, 800}, {2, 4}},        // the default window on 1280x1024
        {1280, 1024, {0, 32, 1280, 960}, {2, 5}},      // 800 lines would cost 160 of 960
        {3840, 2160, {586, 80, 2667, 2000}, {5, 10}},  // high density: real pixels
        {800, 399, {134, 0, 532, 399}, {0, 2}},        // 200 lines would cost half
        {300, 1000, {16, 400, 267, 200}, {0, 1}},      // narrow: the width decides
        {534, 400, {0, 0, 533, 400}, {0, 2}},          // 533.33 rounds down
        {1002, 400, {234, 0, 533, 400}, {0, 2}},       // an odd bar: the spare pixel goes right
        {800, 600, {0, 0, 800, 600}, {2, 3}},          // 800 columns: just over one whole scale
        // Where the whole scale cost most: phones, a netbook and a laptop's page, each of
        // which got 267x200, 267x200, 533x400 and 800x600 by whole scales alone.
        {360, 640, {0, 185, 360, 270}, {0, 2}},   // a phone upright: the width decides
        {640, 283, {131, 0, 377, 283}, {0, 2}},   // on its side, below the page's keys
        {1024, 600, {112, 0, 800, 600}, {2, 3}},  // a netbook's whole screen
        {1366, 728, {197, 0, 971, 728}, {2, 4}},  // a laptop's page, below its keys
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fitScreen(c.width, c.height), c.expected) << c.width << "x" << c.height;
        EXPECT_EQ(sharpPrescale(PixelSize{c.expected.width, c.expected.height}), c.prescale)
            << c.width << "x" << c.height;
    }
}

TEST(WindowGeometry, ScalesDownKeepingFourThirdsWhenOneLinePerLineDoesNotFit) {
    EXPECT_EQ(fitScreen(266, 200), (PixelRect{0, 0, 265, 199}));
    EXPECT_EQ(fitScreen(200, 150), (PixelRect{0, 0, 200, 150}));
    EXPECT_EQ(fitScreen(400, 120), (PixelRect{120, 0, 160, 120}));
    EXPECT_EQ(fitScreen(100, 300), (PixelRect{0, 112, 100, 75}));
}

TEST(WindowGeometry, BelowOneWholeScaleThereIsNoPrescale) {
    EXPECT_EQ(sharpPrescale(PixelSize{265, 199}), (PixelSize{0, 0}));
    EXPECT_EQ(sharpPrescale(PixelSize{640, 200}), (PixelSize{1, 1}));
    EXPECT_EQ(sharpPrescale(PixelSize{641, 201}), (PixelSize{2, 2}));
    EXPECT_EQ(sharpPrescale(PixelSize{0, 0}), (PixelSize{0, 0}));
}

TEST(WindowGeometry, AnEmptyDrawableGetsAnEmptyPicture) {
    EXPECT_EQ(fitScreen(0, 0), PixelRect{});
    EXPECT_EQ(fitScreen(640, 0), PixelRect{});
    EXPECT_EQ(fitScreen(1, 1), PixelRect{});
    EXPECT_EQ(fitScreen(-5, 200), PixelRect{});
}

TEST(WindowGeometry, TheDefaultWindowIsTheFittedPictureOfNineTenthsOfTheDesktop) {
    EXPECT_EQ(defaultWindowSize(1920, 1080), (PixelSize{1296, 972}));  // 800 would cost 172
    EXPECT_EQ(defaultWindowSize(1920, 1200), (PixelSize{1333, 1000}));
    EXPECT_EQ(defaultWindowSize(1280, 1024), (PixelSize{1067, 800}));
    EXPECT_EQ(defaultWindowSize(1366, 728), (PixelSize{800, 600}));  // 600 costs 55 of 655
    EXPECT_EQ(defaultWindowSize(1024, 576), (PixelSize{691, 518}));  // a netbook: was 533x400
    EXPECT_EQ(defaultWindowSize(800, 600), (PixelSize{720, 540}));
    EXPECT_EQ(defaultWindowSize(1280, 400), (PixelSize{480, 360}));
    EXPECT_EQ(defaultWindowSize(320, 200), (PixelSize{240, 180}));  // below one whole scale
}

}  // namespace dumo::platform

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_geometry.h"

#include <gtest/gtest.h>

namespace dumo::platform {

TEST(WindowGeometry, FitsTheScreenAtAWholeVerticalScaleCentredWithBars) {
    // The prescale: how many device pixels each screen pixel becomes before the linear
    // filter, across and down; 0 across where the picture is narrower than the screen.
    struct Case {
        int width, height;
        PixelRect expected;
        PixelSize prescale;
    };
    const Case cases[] = {
        {267, 200, {0, 0, 267, 200}, {0, 1}},          // one line per line, exactly
        {1920, 1080, {293, 40, 1333, 1000}, {3, 5}},   // 200 lines become 1000
        {1067, 800, {0, 0, 1067, 800}, {2, 4}},        // the default window on 1280x1024
        {1280, 1024, {106, 112, 1067, 800}, {2, 4}},   // 5 lines per line would be 1333 wide
        {3840, 2160, {586, 80, 2667, 2000}, {5, 10}},  // high density: real pixels
        {800, 399, {266, 99, 267, 200}, {0, 1}},       // 399 lines hold only one scale
        {300, 1000, {16, 400, 267, 200}, {0, 1}},      // narrow: the width decides the scale
        {534, 400, {0, 0, 533, 400}, {0, 2}},          // 533.33 rounds down
        {1000, 500, {233, 50, 533, 400}, {0, 2}},      // an odd bar: the spare pixel goes right
        {800, 600, {0, 0, 800, 600}, {2, 3}},          // 800 columns: just over one whole scale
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

TEST(WindowGeometry, TheDefaultWindowIsTheLargestWholeScaleInNineTenthsOfTheDesktop) {
    EXPECT_EQ(defaultWindowSize(1920, 1080), (PixelSize{1067, 800}));  // 1000 > 972
    EXPECT_EQ(defaultWindowSize(1920, 1200), (PixelSize{1333, 1000}));
    EXPECT_EQ(defaultWindowSize(1280, 1024), (PixelSize{1067, 800}));
    EXPECT_EQ(defaultWindowSize(1366, 728), (PixelSize{800, 600}));
    EXPECT_EQ(defaultWindowSize(800, 600), (PixelSize{533, 400}));
    EXPECT_EQ(defaultWindowSize(1280, 400), (PixelSize{267, 200}));  // 360 lines hold one scale
    EXPECT_EQ(defaultWindowSize(320, 200), (PixelSize{240, 180}));   // too small: a 4:3 fit
}

}  // namespace dumo::platform

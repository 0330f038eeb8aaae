// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/title.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/script_host.h"
#include "screen/face.h"
#include "support/screen_reading.h"

namespace dumo::screen {
namespace {

// Keeps every frame the drawing pauses on, and the drawing cost counted before it.
struct FrameRecorder : platform::ScriptHost {
    FrameRecorder() : ScriptHost({}, {}) {}
    std::vector<std::vector<std::uint8_t>> frames;
    std::vector<double> costs;
    void present(const platform::FrameView& frame) override {
        ScriptHost::present(frame);
        frames.emplace_back(frame.pixels.begin(), frame.pixels.end());
    }
    void pace(double cost) override {
        ScriptHost::pace(cost);
        costs.push_back(cost);
    }
};

// The text printed in `length` cells from row, column (the glyphs read back from the
// screen); '?' for a cell that holds no character of the font.
std::string textAt(const Display& d, int row, int column, std::size_t length) {
    const auto lit = [&](int x, int y) { return d.readPixel(x, y) != 0; };
    return testing::cellText(lit, row, column, static_cast<int>(length));
}

struct TitleTest : ::testing::Test {
    FrameRecorder host;
    Display d{host};
    LetterLayout layout;
    std::string message;
    int faceScale = 8;

    void SetUp() override {
        d.setScreenMode(ScreenMode::Colour640);
        drawTitle(d, layout, message, faceScale);
    }
};

TEST_F(TitleTest, EndsWithTheNameTheTextsAndTheBoxBesideTheFace) {
    EXPECT_EQ(d.mode(), ScreenMode::Mono640);
    EXPECT_EQ(host.beeps(), 1);
    EXPECT_EQ(faceScale, 8);
    EXPECT_EQ(message, " D.U.M.O. ");
    EXPECT_EQ(textAt(d, 13, 20, 24), "UN PROGRAMMA CHE DIALOGA");
    EXPECT_EQ(textAt(d, 15, 20, 31), "di S. Ferlo - VERS. PD  3/10/97");
    EXPECT_EQ(textAt(d, 15, 51, 1), " ");
    EXPECT_EQ(textAt(d, 20, 30, 15), "Un tasto, prego");
    for (const auto& [x, y] : {std::pair{115, 10}, {609, 10}, {115, 120}, {609, 120}, {362, 120}})
        EXPECT_NE(d.readPixel(x, y), 0) << x << "," << y;
    EXPECT_EQ(d.readPixel(610, 10), 0);
    // The last frame's face, at scale 9: its head outline and the mouth cell left empty.
    EXPECT_NE(d.readPixel(27, 9), 0);
    EXPECT_NE(d.readPixel(90, 99), 0);
    EXPECT_EQ(d.readPixel(91, 100), 0);
    for (int y = 64; y <= 71; ++y)
        for (int x = 48; x <= 71; ++x) EXPECT_EQ(d.readPixel(x, y), 0);
}

TEST_F(TitleTest, ZoomShowsThirtyTwoFramesFromScaleFortyToNine) {
    platform::ScriptHost quiet({}, {});
    Display expected(quiet);
    ASSERT_GE(host.frames.size(), 32u);
    for (int i = 0; i < 32; ++i) {
        expected.clearScreen();
        drawFace(expected, 0, 40 - i);
        const auto view = expected.frame().pixels;
        EXPECT_TRUE(host.frames[static_cast<std::size_t>(i)] ==
                    std::vector<std::uint8_t>(view.begin(), view.end()))
            << "frame " << i;
    }
}

// The window lets real time catch up with the counted cost of the drawing at each pause.
TEST_F(TitleTest, ZoomTakesAboutOneAndAHalfSeconds) {
    ASSERT_GE(host.costs.size(), 32u);
    double zoom = 0;
    for (int i = 0; i < 32; ++i) zoom += host.costs[static_cast<std::size_t>(i)];
    EXPECT_GT(zoom, 1.3);
    EXPECT_LT(zoom, 1.7);
    EXPECT_LT(host.elapsedSeconds() - zoom, 1.5);  // the name, the texts and the box
}

}  // namespace
}  // namespace dumo::screen

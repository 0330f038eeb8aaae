// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/face.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script_host.h"

namespace dumo::screen {
namespace {

// Draws the face on a display backed by a scripted host and reads the pixels back. Some tests name
// exact pixels at a given scale. Others make the same picture by two routes, with a clear between
// them, and compare whole screens: a figure against its elements, then an expression against its
// figures. Elements make up a figure, and one or more figures laid over each other make up an
// expression's face. GoogleTest builds the fixture anew for each test, so no drawing carries over.
struct FaceTest : ::testing::Test {
    platform::ScriptHost host{{}, {}};
    // Takes host by reference, so host must stay declared above it: members are initialised in the
    // order they are declared.
    Display d{host};

    bool lit(int x, int y) const { return d.readPixel(x, y) != 0; }
    // Copies the pixels out, so that a picture kept from one drawing can still be compared after
    // the screen is cleared and drawn on again.
    std::vector<std::uint8_t> pixels() const {
        const auto view = d.frame().pixels;
        return {view.begin(), view.end()};
    }
    // The lit pixels' bounding box: left, top, right, bottom.
    std::array<int, 4> litBounds() const {
        // Starts inside out, so the first lit pixel sets all four sides; a blank screen gives back
        // {640, 200, -1, -1}.
        std::array<int, 4> b = {640, 200, -1, -1};
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 640; ++x)
                if (lit(x, y))
                    b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x),
                         std::max(b[3], y)};
        return b;
    }
};

TEST_F(FaceTest, SmilingFaceAtScaleNineHasItsHeadEarAndMouthInPlace) {
    drawFace(d, 0, 9);
    // Each point is a whole number of face units times the scale: the head runs from unit 3 to 10
    // across and 1 to 11 down, hence 27, 90, 9 and 99.
    for (const auto& [x, y] : {std::pair{27, 9},
                               {90, 9},
                               {27, 99},
                               {90, 99},  // head
                               {9, 27},
                               {27, 27},
                               {9, 72},
                               {27, 72},  // left ear
                               {45, 63},
                               {72, 63},
                               {45, 72},
                               {72, 72}}) {  // mouth
        EXPECT_TRUE(lit(x, y)) << x << "," << y;
    }
    // One pixel outside a corner must be dark, which pins the strokes to start and end exactly
    // there.
    EXPECT_FALSE(lit(26, 9));
    EXPECT_FALSE(lit(9, 26));
    EXPECT_FALSE(lit(9, 73));
    // The inside of the mouth is exactly the mouth cell: row 9, columns 7-9.
    for (int y = 64; y <= 71; ++y)
        for (int x = 46; x <= 71; ++x) EXPECT_FALSE(lit(x, y)) << x << "," << y;
    EXPECT_EQ(litBounds(), (std::array{9, 9, 108, 117}));
}

TEST_F(FaceTest, DoubledHeadOutlineRoundsItsFractionalCorners) {
    drawFaceElement(d, 24, 0, 9);  // (27.9, 9.9) to (89.1, 99.9)
    // Each corner goes to the nearest pixel: 27.9 becomes 28, where cutting the fraction would
    // give 27, while 89.1 becomes 89.
    EXPECT_EQ(litBounds(), (std::array{28, 10, 89, 100}));
}

TEST_F(FaceTest, FirstZoomFrameRunsOffTheBottomWithoutShoulders) {
    drawFace(d, 0, 40);
    EXPECT_TRUE(lit(120, 40));
    EXPECT_TRUE(lit(400, 40));
    EXPECT_FALSE(lit(119, 40));
    EXPECT_FALSE(lit(120, 39));
    // Along the bottom row only the upright sides pass: ears, head, nose and the two
    // slanting strokes beside the nose; the shoulders (y 440 on) are all off the screen.
    std::vector<int> bottom;
    for (int x = 0; x < 640; ++x)
        if (lit(x, 199)) bottom.push_back(x);
    // The multiples of 40 are uprights on whole face units; 201 and 319 are the slanting strokes,
    // mirrored about the head's middle at x 260.
    EXPECT_EQ(bottom, (std::vector{40, 120, 201, 240, 280, 319, 400, 480}));
}

TEST_F(FaceTest, SurprisedFaceHasLongerEarsInsteadOfTheShortOnes) {
    // The smiling face comes first to prove that these two points are lit by the short ears;
    // otherwise the dark readings after the clear would prove nothing.
    drawFace(d, 0, 9);
    EXPECT_TRUE(lit(18, 72));  // the short ears' lower sides
    EXPECT_TRUE(lit(99, 72));
    d.clearScreen();
    drawFace(d, 3, 9);
    EXPECT_FALSE(lit(18, 72));
    EXPECT_FALSE(lit(99, 72));
    for (const auto& [x, y] : {std::pair{9, 90}, {18, 90}, {27, 90}, {90, 90}, {108, 90}})
        EXPECT_TRUE(lit(x, y)) << x << "," << y;
    EXPECT_FALSE(lit(18, 91));
}

TEST_F(FaceTest, PupilsTakeTheExpressionColourInColourModeAndWhiteInMono) {
    // A point inside the pupil of the left eye, clear of every line, for each figure.
    struct Pupil {
        int expression, x, y;
    };
    for (const Pupil p :
         {Pupil{0, 40, 32}, {1, 40, 29}, {2, 40, 28}, {4, 38, 25}, {5, 38, 25}, {6, 38, 25}}) {
        d.setScreenMode(ScreenMode::Colour640);
        drawFace(d, p.expression, 9);
        // The pupil's attribute is the expression plus one, so expression 4 gives 5, while the
        // head's corner keeps the default foreground, 15.
        EXPECT_EQ(d.readPixel(p.x, p.y), p.expression + 1) << p.expression;
        EXPECT_EQ(d.readPixel(27, 9), 15);
        // The switch to mono blanks the screen, so the 1 read next comes from the new drawing, not
        // from the coloured pupil.
        d.setScreenMode(ScreenMode::Mono640);
        drawFace(d, p.expression, 9);
        EXPECT_EQ(d.readPixel(p.x, p.y), 1) << p.expression;
    }
}

// Which figures each element belongs to, as the face was designed: checked against the
// figures' own drawing lists.
constexpr std::array<std::string_view, kFaceElementCount> kMembership = {
    "ABCEFG", "ABCDEFG", "ABCE", "ABCE", "A",       "A",       "ABCEFG", "ABDEFG",  // 1-8
    "ABDEFG", "ABDEFG",  "ABCD", "ABCD", "ABCDEFG", "ABCDEFG", "ABC",    "A",       // 9-16
    "A",      "B",       "B",    "B",    "B",       "B",       "B",      "C",       // 17-24
    "C",      "C",       "C",    "C",    "C",       "C",       "C",      "D",       // 25-32
    "D",      "D",       "D",    "D",    "D",       "D",       "D",      "D",       // 33-40
    "D",      "D",       "EFG",  "EFG",  "EFG",     "EG",      "EF",     "E",       // 41-48
    "F",      "F",       "F",    "F",    "F",       "FG",      "G",      "G",       // 49-56
};

class FigureTest : public FaceTest, public ::testing::WithParamInterface<char> {};

// Draws the figure whole, then element by element from kMembership, and compares both pixels and
// step counts. The count catches what the picture can hide, such as an element drawn twice or one
// lying wholly under other strokes.
TEST_P(FigureTest, DrawsExactlyItsElements) {
    const char figure = GetParam();
    int drawn = 0;
    d.setStepHook([&] { ++drawn; });
    drawFigure(d, figure, 0, 12);
    const auto actual = pixels();
    const int steps = drawn;

    d.clearScreen();
    // Reset after the clear, so that only the elements' own steps are counted.
    drawn = 0;
    for (int number = 1; number <= kFaceElementCount; ++number) {
        // Elements are numbered from 1 and the table from 0: element 24 is entry 23, "C", so it is
        // drawn for figure C alone.
        if (kMembership[static_cast<std::size_t>(number - 1)].find(figure) !=
            std::string_view::npos)
            drawFaceElement(d, number, 0, 12);
    }
    EXPECT_EQ(steps, drawn);
    EXPECT_TRUE(actual == pixels());
}

// The last argument names each case by its letter; GoogleTest needs these names to be unique.
INSTANTIATE_TEST_SUITE_P(AllFigures, FigureTest,
                         ::testing::Values('A', 'B', 'C', 'D', 'E', 'F', 'G'),
                         [](const auto& test) { return std::string(1, test.param); });

TEST_F(FaceTest, ExpressionSelectsTheFiguresDrawnOnTopOfEachOther) {
    struct Case {
        int expression;
        std::string_view figures;
    };
    d.setScreenMode(ScreenMode::Colour640);  // so the drawing order shows in the pupils
    // Values outside 0 to 6 take the nearest end: -2 draws A as 0 does, and 9 draws G as 6 does.
    for (const Case c : {Case{-2, "A"},
                         {0, "A"},
                         {1, "B"},
                         {2, "C"},
                         {3, "D"},
                         {4, "EFG"},
                         {5, "FG"},
                         {6, "G"},
                         {9, "G"}}) {
        d.clearScreen();
        // No clear between figures: for expression 4, F goes over E and G over both, all in that
        // expression's colour.
        for (const char figure : c.figures) drawFigure(d, figure, c.expression, 9);
        const auto expected = pixels();
        d.clearScreen();
        drawFace(d, c.expression, 9);
        EXPECT_TRUE(expected == pixels()) << c.expression;
    }
}

TEST_F(FaceTest, FiguresDifferFromEachOther) {
    std::vector<std::vector<std::uint8_t>> seen;
    for (const char figure : std::string_view("ABCDEFG")) {
        d.clearScreen();
        drawFigure(d, figure, 0, 9);
        // Compares each figure with all those drawn before it, so every pair is checked once.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), pixels()), 0) << figure;
        seen.push_back(pixels());
    }
}

}  // namespace
}  // namespace dumo::screen

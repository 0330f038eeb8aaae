// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/display.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/test_session.h"

namespace dumo::screen {

class DisplayTest : public ::testing::Test {
  protected:
    dumo::testing::TestSession t;
    Display& d = t.display();

    int litIn(int x1, int y1, int x2, int y2) {
        int lit = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) lit += d.readPixel(x, y) != 0;
        return lit;
    }
};

TEST_F(DisplayTest, CoordinatesRoundHalvesToEven) {
    EXPECT_EQ(roundToPixel(27.9f), 28);
    EXPECT_EQ(roundToPixel(0.5f), 0);
    EXPECT_EQ(roundToPixel(1.5f), 2);
    EXPECT_EQ(roundToPixel(2.5f), 2);
    d.drawLine(10.5f, 20, 13.5f, 20);  // from x 10 to x 14
    EXPECT_EQ(d.readPixel(9, 20), 0);
    EXPECT_EQ(litIn(10, 20, 14, 20), 5);
    EXPECT_EQ(d.readPixel(15, 20), 0);
}

TEST_F(DisplayTest, LineIncludesBothEndsInAnyDirection) {
    d.drawLine(30, 40, 20, 35);
    EXPECT_NE(d.readPixel(30, 40), 0);
    EXPECT_NE(d.readPixel(20, 35), 0);
    EXPECT_EQ(litIn(0, 0, 639, 199), 11);  // one pixel per column of the longer axis
}

TEST_F(DisplayTest, BoxDrawsFourSidesAndFilledBoxEveryPixel) {
    d.drawBox(20, 10, 10, 15);
    EXPECT_EQ(litIn(10, 10, 20, 15), 2 * 11 + 2 * 4);
    EXPECT_EQ(d.readPixel(15, 12), 0);
    d.drawFilledBox(40, 40, 43, 42);
    EXPECT_EQ(litIn(40, 40, 43, 42), 12);
    EXPECT_EQ(litIn(39, 39, 44, 43), 12);
}

TEST_F(DisplayTest, MonoDrawsEveryNonZeroAttributeAsWhite) {
    d.drawFilledBox(0, 0, 3, 3, 4);
    d.drawFilledBox(10, 0, 13, 3, 1);
    EXPECT_EQ(d.readPixel(1, 1), d.readPixel(11, 1));
    EXPECT_EQ(d.frame().rgb[d.readPixel(1, 1)], 0xFFFFFFu);
}

TEST_F(DisplayTest, ColourModeKeepsAttributesAndShowsTheBackground) {
    d.setScreenMode(ScreenMode::Colour640);
    EXPECT_EQ(d.foreground(), 15);
    d.setColours(1, 15);
    d.drawFilledBox(0, 0, 3, 3, 4);
    d.drawLine(10, 0, 12, 0);
    EXPECT_EQ(d.readPixel(1, 1), 4);
    EXPECT_EQ(d.readPixel(11, 0), 1);
    EXPECT_EQ(d.frame().rgb[0], 0xFFFFFFu);  // attribute 0 shows the white background
    EXPECT_EQ(d.frame().rgb[1], 0x0000AAu);
    d.setScreenMode(ScreenMode::Mono640);
    EXPECT_EQ(d.foreground(), 1);
    EXPECT_EQ(litIn(0, 0, 639, 199), 0);
}

TEST_F(DisplayTest, CircleIsAClosedEllipseWithTheScreenAspect) {
    d.drawCircle(100, 100, 24);  // radii 24 and 10
    EXPECT_NE(d.readPixel(124, 100), 0);
    EXPECT_NE(d.readPixel(76, 100), 0);
    EXPECT_NE(d.readPixel(100, 90), 0);
    EXPECT_NE(d.readPixel(100, 110), 0);
    EXPECT_EQ(d.readPixel(125, 100), 0);
    EXPECT_EQ(d.readPixel(100, 89), 0);
    EXPECT_EQ(d.readPixel(100, 100), 0);
    // Closed: every column across the width has a pixel above and below the centre.
    for (int x = 76; x <= 124; ++x) {
        EXPECT_GT(litIn(x, 90, x, 100), 0) << x;
        EXPECT_GT(litIn(x, 100, x, 110), 0) << x;
    }
}

TEST_F(DisplayTest, ZeroRadiusCircleIsOnePixel) {
    d.drawCircle(50.4f, 60, 0.4f);
    EXPECT_EQ(litIn(0, 0, 639, 199), 1);
    EXPECT_NE(d.readPixel(50, 60), 0);
}

TEST_F(DisplayTest, DrawingOffTheScreenIsClipped) {
    d.drawFilledBox(630, 190, 700, 260);
    d.drawLine(-50, -50, 5, 5);
    d.drawCircle(639, 199, 40);
    EXPECT_EQ(litIn(630, 190, 639, 199), 100);
    EXPECT_NE(d.readPixel(0, 0), 0);
}

TEST_F(DisplayTest, PrintReplacesTheWholeCellAndMovesToTheNextRow) {
    d.drawFilledBox(56, 64, 63, 71);  // fills the cell at row 9, column 8
    d.moveCursor(9, 8);
    d.printLine("A");
    // 'A' row 0 is 30: dots 2 and 3 lit, the rest of the cell cleared.
    EXPECT_EQ(d.readPixel(56, 64), 0);
    EXPECT_NE(d.readPixel(58, 64), 0);
    EXPECT_NE(d.readPixel(59, 64), 0);
    EXPECT_EQ(litIn(56, 71, 63, 71), 0);
    EXPECT_EQ(d.cursorRow(), 10);
    EXPECT_EQ(d.cursorColumn(), 1);
}

TEST_F(DisplayTest, PrintWrapsAfterColumnEightyWithoutAnExtraRow) {
    d.moveCursor(3, 79);
    d.printLine("ABC");
    EXPECT_NE(litIn(624, 16, 639, 23), 0);  // A and B at columns 79 and 80
    EXPECT_NE(litIn(0, 24, 7, 31), 0);      // C at row 4, column 1
    EXPECT_EQ(d.cursorRow(), 5);
    d.moveCursor(6, 1);
    d.printLine(std::string(80, 'x'));
    EXPECT_EQ(d.cursorRow(), 7);
}

TEST_F(DisplayTest, EmptyTextOnlyMovesTheCursor) {
    d.moveCursor(4, 10);
    d.printLine("");
    EXPECT_EQ(d.cursorRow(), 5);
    EXPECT_EQ(litIn(0, 0, 639, 199), 0);
}

TEST_F(DisplayTest, TextBelowTheLastRowScrollsTheScreenUp) {
    d.moveCursor(1, 1);
    d.printLine("A");
    d.moveCursor(25, 1);
    d.printLine("B");  // fills row 25; nothing scrolls yet
    EXPECT_NE(litIn(0, 0, 7, 7), 0);
    d.printLine("C");  // printed below row 25: the screen moves up one row
    EXPECT_EQ(litIn(0, 0, 7, 7), 0);
    EXPECT_NE(litIn(0, 184, 7, 191), 0);  // B now at row 24
    EXPECT_NE(litIn(0, 192, 7, 199), 0);  // C at row 25
}

TEST_F(DisplayTest, CarriageReturnStartsANewRow) {
    d.moveCursor(2, 5);
    d.printLine("A\rB");
    EXPECT_NE(litIn(32, 8, 39, 15), 0);
    EXPECT_NE(litIn(0, 16, 7, 23), 0);
    EXPECT_EQ(d.cursorRow(), 4);
}

}  // namespace dumo::screen

namespace dumo::screen {

TEST_F(DisplayTest, AnEmptyLineBelowTheLastRowStillScrollsOneRow) {
    d.moveCursor(25, 1);
    d.printLine("A");
    d.printLine("");  // an empty line printed below row 25
    d.printLine("B");
    EXPECT_NE(litIn(0, 176, 7, 183), 0);  // A went up two rows, to row 23
    EXPECT_EQ(litIn(0, 184, 7, 191), 0);  // the empty line at row 24
    EXPECT_NE(litIn(0, 192, 7, 199), 0);  // B at row 25
}

// A host shows only the rows a frame reports as changed: every pixel a drawing step changes
// must lie in them, and a small step must not report the whole screen.
TEST_F(DisplayTest, AFrameReportsTheRowsDrawnOnSinceTheLastPresent) {
    struct Case {
        const char* what;
        std::function<void(Display&)> draw;
        int top, bottom;  // the rows reported
    };
    const std::vector<Case> cases = {
        {"a character", [](Display& s) { s.moveCursor(3, 5), s.printLine("x"); }, 16, 23},
        {"a line up", [](Display& s) { s.drawLine(5, 90, 300, 40); }, 40, 90},
        {"a line off the top", [](Display& s) { s.drawLine(5, -20, 5, 3); }, 0, 3},
        {"a box", [](Display& s) { s.drawBox(10, 120, 50, 100); }, 100, 120},
        {"a filled box", [](Display& s) { s.drawFilledBox(10, 150, 20, 250); }, 150, 199},
        {"a circle", [](Display& s) { s.drawCircle(320, 100, 48); }, 80, 120},
        {"a flat circle", [](Display& s) { s.drawCircle(320, 60, 1); }, 60, 60},
        {"a scroll", [](Display& s) { s.moveCursor(25, 1), s.printLine("a"), s.printLine("b"); }, 0,
         199},
        {"a clear", [](Display& s) { s.clearScreen(); }, 0, 199},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.setScreenMode(ScreenMode::Mono640);
        for (int row = 1; row <= kTextRows; row += 3) {
            d.moveCursor(row, 1);
            d.printLine("D.U.M.O.");
        }
        d.present();
        EXPECT_GT(d.frame().changedTop, d.frame().changedBottom);  // nothing since
        const std::vector<std::uint8_t> before(d.frame().pixels.begin(), d.frame().pixels.end());
        c.draw(d);
        const platform::FrameView frame = d.frame();
        EXPECT_EQ(frame.changedTop, c.top);
        EXPECT_EQ(frame.changedBottom, c.bottom);
        for (std::size_t i = 0; i < before.size(); ++i) {
            const int y = static_cast<int>(i) / platform::kScreenWidth;
            if (before[i] != frame.pixels[i] && (y < frame.changedTop || y > frame.changedBottom)) {
                ADD_FAILURE() << "row " << y << " changed and is not reported";
                break;
            }
        }
    }
}

// The text cells say which character each cell shows: anything else drawn on a cell takes
// its text away, so a host never hands on words the picture no longer shows.
TEST_F(DisplayTest, TextCellsKeepOnlyTheCharactersStillShown) {
    struct Case {
        const char* what;
        std::function<void(Display&)> draw;
        const char* row5;  // columns 1 to 6 of row 5 afterwards, '.' where no text
    };
    const std::vector<Case> cases = {
        {"nothing", [](Display&) {}, "ABCDEF"},
        {"a line across one cell", [](Display& s) { s.drawLine(9, 36, 14, 36); }, "A.CDEF"},
        {"a slanted line", [](Display& s) { s.drawLine(4, 33, 20, 38); }, "...DEF"},
        {"a box's corner", [](Display& s) { s.drawBox(30, 39, 60, 60); }, "ABC..."},
        {"a filled box", [](Display& s) { s.drawFilledBox(16, 0, 23, 32); }, "AB.DEF"},
        {"a circle's outline", [](Display& s) { s.drawCircle(12, 36, 2); }, "A.CDEF"},
        {"the typing bar", [](Display& s) { s.underlineCell(5, 2); }, "ABCDEF"},
        {"a print over it", [](Display& s) { s.moveCursor(5, 3), s.printLine("x"); }, "ABxDEF"},
        {"a clear", [](Display& s) { s.clearScreen(); }, "......"},
        {"a scroll", [](Display& s) { s.moveCursor(25, 1), s.printLine("a"), s.printLine("b"); },
         "GHIJKL"},
    };
    auto row = [&](int r) {
        std::string text;
        for (int column = 0; column < 6; ++column) {
            const unsigned char c =
                d.frame().text[static_cast<std::size_t>(r * kTextColumns + column)];
            text.push_back(c ? static_cast<char>(c) : '.');
        }
        return text;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.clearScreen();
        d.moveCursor(5, 1);
        d.printLine("ABCDEF");
        d.moveCursor(6, 1);
        d.printLine("GHIJKL");
        c.draw(d);
        EXPECT_EQ(row(4), c.row5);
    }
    EXPECT_EQ(row(3), "ABCDEF");  // the scroll moved the text up with its pixels
}

// Printing what a cell already shows draws nothing (the line being typed is printed whole
// at every key), so whatever else drew on a cell since, or a change of colour, must make the
// next print draw it whole again.
TEST_F(DisplayTest, PrintingAgainRedrawsEveryCellNotShownAsPrinted) {
    struct Case {
        const char* what;
        std::function<void(Display&)> draw;
        int colour;  // of the second print
    };
    const std::vector<Case> cases = {
        {"nothing", [](Display&) {}, 2},
        {"a line across one cell", [](Display& s) { s.drawLine(9, 36, 14, 36); }, 2},
        {"a slanted line", [](Display& s) { s.drawLine(4, 33, 20, 38, 5); }, 2},
        {"a box's corner", [](Display& s) { s.drawBox(30, 39, 60, 60); }, 2},
        {"a filled box", [](Display& s) { s.drawFilledBox(16, 0, 23, 32); }, 2},
        {"a filled box of the background", [](Display& s) { s.drawFilledBox(0, 32, 47, 39, 0); },
         2},
        {"a circle's outline", [](Display& s) { s.drawCircle(12, 36, 2); }, 2},
        {"the typing bar", [](Display& s) { s.underlineCell(5, 2); }, 2},
        {"other letters", [](Display& s) { s.moveCursor(5, 2), s.printLine("xyz"); }, 2},
        {"a clear", [](Display& s) { s.clearScreen(); }, 2},
        {"a scroll", [](Display& s) { s.moveCursor(25, 1), s.printLine("a"), s.printLine("b"); },
         2},
        {"another colour", [](Display&) {}, 4},
    };
    // Row 5's six cells as a screen that shows nothing else would show them.
    auto printed = [](Display& s, int colour) {
        s.setColours(colour, 0);
        s.moveCursor(5, 1);
        s.printLine("ABCDEF");
    };
    auto cells = [](const Display& s) {
        std::vector<int> pixels;
        for (int y = 32; y < 40; ++y)
            for (int x = 0; x < 48; ++x) pixels.push_back(s.readPixel(x, y));
        return pixels;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.setScreenMode(ScreenMode::Colour640);
        d.moveCursor(6, 1);
        d.printLine("GHIJKL");
        printed(d, 2);
        c.draw(d);
        printed(d, c.colour);
        dumo::testing::TestSession other;
        other.display().setScreenMode(ScreenMode::Colour640);
        printed(other.display(), c.colour);
        EXPECT_EQ(cells(d), cells(other.display()));
    }
    // What stands there already is not drawn again: the frame reports no row changed.
    d.present();
    printed(d, 4);
    EXPECT_GT(d.frame().changedTop, d.frame().changedBottom);
}

// The typing bar is the line the editor drew before: the cell's bottom pixel row.
TEST_F(DisplayTest, TheTypingBarLightsTheCellsBottomRow) {
    d.moveCursor(5, 2);
    d.printLine("g");
    const int before = litIn(8, 32, 15, 38);
    d.underlineCell(5, 2);
    EXPECT_EQ(litIn(8, 39, 15, 39), 8);
    EXPECT_EQ(litIn(8, 32, 15, 38), before);
    EXPECT_EQ(litIn(0, 39, 7, 39) + litIn(16, 39, 23, 39), 0);
    d.underlineCell(26, 1);  // below the screen: nothing drawn
    EXPECT_EQ(litIn(0, 192, 639, 199), 0);
}

}  // namespace dumo::screen

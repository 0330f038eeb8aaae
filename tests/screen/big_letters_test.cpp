// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/big_letters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/script_host.h"
#include "screen/conversation_screen.h"
#include "screen/font.h"
#include "support/letter_styles.h"
#include "support/screen_reading.h"

namespace dumo::screen {
namespace {

// The character shown in the mouth cell (row 9, column 8) of a frame; a blank when the
// cell is empty.
char characterInMouth(const platform::FrameView& frame) {
    const auto lit = [&](int x, int y) {
        return frame.pixels[static_cast<std::size_t>(y * platform::kScreenWidth + x)] != 0;
    };
    return testing::cellText(lit, 9, 8, 1)[0];
}

// Notes what the mouth shows every time the drawing pauses to be seen.
struct MouthWatcher : platform::ScriptHost {
    MouthWatcher() : ScriptHost({}, {}) {}
    std::string shown;
    void present(const platform::FrameView& frame) override {
        ScriptHost::present(frame);
        shown += characterInMouth(frame);
    }
};

struct BigLettersTest : ::testing::Test {
    MouthWatcher host;
    Display d{host};
    LetterLayout layout;
    std::string message;

    int litIn(int x1, int y1, int x2, int y2) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += d.readPixel(x, y) != 0;
        return n;
    }
    // The first lit row at or below `fromY` between x1 and x2, or -1.
    int topmostLit(int x1, int x2, int fromY) const {
        for (int y = fromY; y < 200; ++y)
            if (litIn(x1, y, x2, y) > 0) return y;
        return -1;
    }
    // The speech area and everything right of the face, for comparing two drawings.
    std::vector<std::uint8_t> speechPixels() const { return speechPixelsOf(d); }
    static std::vector<std::uint8_t> speechPixelsOf(const Display& on) {
        std::vector<std::uint8_t> out;
        for (int y = 0; y < 200; ++y)
            for (int x = 112; x < 640; ++x)
                out.push_back(static_cast<std::uint8_t>(on.readPixel(x, y)));
        return out;
    }
};

// A text of `n` characters made of short words.
std::string textOf(std::size_t n) {
    const std::string words = "CIAO AMICO COME STAI OGGI IO STO BENE E TU COSA FAI DI BELLO ";
    std::string text;
    while (text.size() < n) text += words;
    text.resize(n);
    return text;
}

TEST(LetterSize, FollowsLengthBlanksAndLongestWord) {
    struct Case {
        std::string text;
        float lineWidth, letterScale;
    };
    const std::string word21(21, 'W'), word22(22, 'W');
    const Case cases[] = {
        {"", 7.5f, 13 / 1.5f},
        {"SI", 7.5f, 13 / 1.5f},
        {"SI NO", 10, 5.6f},
        {" D.U.M.O. ", 15, 5.6f / 1.5f},  // longest word 8
        {"CIAOCIAO", 16.5f, 5 / 1.5f},
        {"AB CD EF GH", 11, 5.2f},
        {"AB CD EFGH", 15, 5.6f / 1.5f},
        {"CIAOCIAOCIAOCIAOCIA", 22.5f, 3.8f / 1.5f},
        {"CIAO AMICO, COME STAI OGGI? BENE?", 13, 4.2f},
        {textOf(35), 16, 3.5f},
        {textOf(59), 16, 3.5f},
        {word21 + " " + textOf(48), 28, 2},
        {word22 + " " + textOf(47), 42, 2 / 1.5f},
    };
    for (const Case& c : cases) {
        LetterLayout layout;
        chooseLetterSize(layout, c.text);
        EXPECT_EQ(layout.lineWidth, c.lineWidth) << c.text;
        EXPECT_EQ(layout.letterScale, c.letterScale) << c.text;
    }
    LetterLayout name;
    chooseLetterSize(name, " D.U.M.O. ");
    EXPECT_NEAR(name.letterScale, 3.733, 0.001);
}

TEST(LetterSize, LineCutsAtTheLastBlankNearItsEnd) {
    struct Case {
        std::string remaining;
        float lineWidth;
        std::size_t taken;
    };
    const Case cases[] = {
        {"CIAO AMICO, COME STAI OGGI? BENE?", 13, 12},
        {"COME STAI OGGI? BENE?", 13, 10},
        {"OGGI? BENE?", 13, 11},             // shorter than the line: all of it
        {"ABCDEFGHIJKLMNOPQRS", 16.5f, 16},  // no blank at all
        {"ABCDE FGHIJKLMNOPQR", 16.5f, 16},  // blank at 6: before the searched positions
        {"ABCDEF GHIJKLMNOPQ", 16.5f, 7},    // blank at 7: the first searched position
        {"ABCDEFGHIJKLMNOP QR", 16.5f, 16},  // blank at 17: after them
        {"ABCDEFGHIJKL MNOPQ", 13, 13},      // blank exactly at the end of the line
        {"ABCDEFGHIJKLM", 13, 13},           // as long as the line
        {"A B C D E F G H", 7.5f, 6},        // the last blank among positions 2 to 7
    };
    for (const Case& c : cases)
        EXPECT_EQ(cutLine(c.remaining, c.lineWidth), c.taken) << c.remaining;
}

TEST_F(BigLettersTest, NameFitsOnOneLineLeftOfTheBox) {
    message = " D.U.M.O. ";
    sayInBubbles(d, layout, message);
    EXPECT_EQ(message, " D.U.M.O. ");
    EXPECT_EQ(layout.lineLength, 10);
    EXPECT_GT(litIn(120, 16, 449, 199), 0);
    EXPECT_EQ(litIn(450, 0, 639, 199), 0);
    // The D's top row at y 18: its smallest bubble is flat, one pixel below the dot's top.
    EXPECT_EQ(topmostLit(120, 449, 0), 19);
    EXPECT_EQ(host.shown, " D.U.M.O.  ");  // ten letters, then the emptied mouth
}

TEST_F(BigLettersTest, ThirtyThreeCharactersMakeThreeLines) {
    message = "CIAO AMICO, COME STAI OGGI? BENE?";
    sayInBoxes(d, layout, message);
    EXPECT_EQ(message, "OGGI? BENE?");
    EXPECT_EQ(layout.lineLength, 11);
    EXPECT_EQ(host.shown, "CIAO AMICO, COME STAI OGGI? BENE? ");
    // Each line starts with a C or an O, whose top rows are lit: tops at 18, 51.6, 85.2.
    EXPECT_EQ(topmostLit(120, 157, 0), 18);
    EXPECT_EQ(topmostLit(120, 157, 48), 52);
    EXPECT_EQ(topmostLit(120, 157, 82), 85);
    // Line ends: the comma in place 10 of the first line, the I in place 8 of the second,
    // the question mark in place 10 of the third, and nothing further right.
    const auto place = [](int k) {
        return static_cast<int>(120 + 4.2f * 9 * static_cast<float>(k));
    };
    EXPECT_GT(litIn(place(10), 18, place(11) - 1, 51), 0);
    EXPECT_EQ(litIn(place(11) + 1, 18, 639, 46), 0);
    EXPECT_GT(litIn(place(8), 53, place(9) - 1, 80), 0);
    EXPECT_EQ(litIn(place(9) + 1, 53, 639, 80), 0);
    EXPECT_GT(litIn(place(10), 86, place(11) - 1, 120), 0);
    EXPECT_EQ(litIn(place(11) + 1, 86, 639, 199), 0);
}

TEST_F(BigLettersTest, BlanksAndCarriageReturnsKeepTheirPlaceEmpty) {
    const float s = 13 / 1.5f;  // four characters or fewer
    const auto place = [&](int k) { return static_cast<int>(120 + s * 9 * static_cast<float>(k)); };
    message = "A  B";
    sayInBoxes(d, layout, message);
    EXPECT_EQ(host.shown, "A  B ");
    EXPECT_GT(litIn(place(0), 16, place(1) - 1, 199), 0);
    EXPECT_EQ(litIn(place(1) + 1, 16, place(3) - 1, 199), 0);
    EXPECT_GT(litIn(place(3), 16, place(4), 199), 0);

    message = "A\rB";
    sayInBoxes(d, layout, message);
    EXPECT_EQ(litIn(place(1) + 1, 16, place(2) - 1, 199), 0);
    EXPECT_GT(litIn(place(2), 16, place(3), 199), 0);
}

// Each style draws its dot where the glyph of each character has one, nine dots a character;
// edition B's accented capitals (È, Ù) magnify their own glyphs.
TEST_F(BigLettersTest, EveryStylePaintsExactlyTheGlyphDots) {
    using platform::CharacterSet;
    struct Line {
        std::string text;
        float scale;
        CharacterSet set;
    };
    const Line lines[] = {{"OK", 13 / 1.5f, CharacterSet::Cp437},
                          {"CIAO CIAO", 5.6f / 1.5f, CharacterSet::Cp437},
                          {"\xD4 PI\xEB", 5.6f, CharacterSet::AccentedCapitals}};
    for (const testing::NamedStyle& style : testing::kLetterStyles) {
        for (const Line& line : lines) {
            Display on{host, line.set};
            message = line.text;
            sayInStyle(on, style.style, layout, message, 2);
            const auto drawn = speechPixelsOf(on);

            on.clearScreen();
            const LetterLayout at{0, line.scale, static_cast<float>(line.text.size())};
            for (std::size_t k = 0; k < line.text.size(); ++k) {
                const Glyph& glyph = glyphOf(line.set, static_cast<unsigned char>(line.text[k]));
                for (int r = 0; r < 8; ++r)
                    for (int c = 0; c < 8; ++c)
                        if (glyph[static_cast<std::size_t>(r)] & (0x80 >> c))
                            paintLetterDot(on, style.style,
                                           120 + line.scale * static_cast<float>(9 * k + c),
                                           18 + line.scale * static_cast<float>(r), at, 2);
            }
            EXPECT_TRUE(drawn == speechPixelsOf(on)) << style.name << " " << line.text;
        }
    }
}

TEST_F(BigLettersTest, BlocksTakeTheExpressionColourOnlyInColourMode) {
    d.setScreenMode(ScreenMode::Colour640);
    message = "OK";
    sayInBlocks(d, layout, message, 3);
    EXPECT_EQ(d.readPixel(140, 40), 4);  // inside the O's left stroke
    d.setScreenMode(ScreenMode::Mono640);
    message = "OK";
    sayInBlocks(d, layout, message, 3);
    EXPECT_EQ(d.readPixel(140, 40), 1);
}

TEST_F(BigLettersTest, ReplyStyleFollowsLengthAndParity) {
    struct Case {
        std::size_t length;
        LetterStyle style;
    };
    using enum LetterStyle;
    const Case cases[] = {{4, Bubbles},  {5, Rings},  {6, Blocks},   {11, Bubbles},
                          {12, Circles}, {19, Rings}, {20, Circles}, {21, Boxes},
                          {44, Circles}, {45, Boxes}, {46, Blocks},  {301, Boxes}};
    for (const Case& c : cases) {
        EXPECT_EQ(replyStyle(c.length), c.style) << c.length;
        const std::string reply = textOf(c.length);
        d.clearScreen();
        sayReply(d, layout, message, reply, 1);
        const auto shown = speechPixels();
        const std::string lastLine = message;
        EXPECT_TRUE(reply.ends_with(lastLine)) << c.length;
        EXPECT_LE(static_cast<float>(lastLine.size()), layout.lineWidth) << c.length;

        d.clearScreen();
        message = reply;
        sayInStyle(d, c.style, layout, message, 1);
        EXPECT_TRUE(shown == speechPixels()) << c.length;
    }
}

TEST_F(BigLettersTest, MouthIsEmptyAfterEveryDisplay) {
    int scale = 9;
    redrawScreen(d, 0, scale);
    d.drawLine(48, 68, 71, 68);  // a stroke across the mouth cell
    sayReply(d, layout, message, "CIAO AMICO", 0);
    EXPECT_EQ(litIn(48, 64, 71, 71), 0);
    EXPECT_NE(d.readPixel(45, 63), 0);  // the mouth itself stays
}

TEST_F(BigLettersTest, EmptyTextBlanksTheSpeechAreaAndDrawsNothing) {
    d.drawFilledBox(120, 16, 631, 159);
    d.drawFilledBox(48, 64, 71, 71);
    sayReply(d, layout, message, "", 0);
    EXPECT_EQ(message, "");
    EXPECT_EQ(litIn(48, 16, 631, 159), 0);
}

// A function key served during a display may redraw the screen and empty `message`: the
// display finishes the line it was drawing and stops.
TEST_F(BigLettersTest, HandlerEmptyingTheMessageEndsTheDisplayAfterItsLine) {
    int steps = 0;
    d.setStepHook([&] {
        if (++steps == 40) {
            int scale = 9;
            redrawScreen(d, 0, scale);
            message.clear();
        }
    });
    message = textOf(40);
    sayInBoxes(d, layout, message);
    EXPECT_EQ(message, "");
    // The redraw came while the first C was being painted, and emptied the mouth.
    EXPECT_EQ(host.shown, " IAO AMICO COME  ");
}

// The window lets real time catch up with the counted cost of the drawing at each pause.
TEST_F(BigLettersTest, FortyCharacterReplyTakesOneToTwoSeconds) {
    for (const std::string reply : {"CIAO AMICO, COME STAI OGGI? IO STO BENE.",
                                    "PERCHE' NON MI RACCONTI DELLA TUA SCUOLA?"}) {
        const double before = host.elapsedSeconds();
        sayReply(d, layout, message, reply, 0);
        const double cost = host.elapsedSeconds() - before;
        EXPECT_GT(cost, 1.0) << reply;
        EXPECT_LT(cost, 2.0) << reply;
    }
}

}  // namespace
}  // namespace dumo::screen

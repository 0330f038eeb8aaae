// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/big_letters.h"

#include <algorithm>
#include <array>

#include "screen/conversation_screen.h"
#include "screen/print_at.h"

namespace dumo::screen {

namespace {

// The mouth cell: each character is printed here, and its dots are read back from here.
constexpr int kMouthRow = 9;
constexpr int kMouthColumn = 8;
constexpr int kMouthX = 56;
constexpr int kMouthY = 64;
constexpr std::string_view kEmptyMouth = "   ";  // columns 7-9 of the mouth row

constexpr float kSpeechLeft = 120;
constexpr int kGlyphPitch = 9;  // 8 glyph columns and one of spacing
constexpr char kBlank = ' ';
constexpr char kCarriageReturn = '\r';  // printing it only moves the cursor on

enum class Blank { Either, Present, Absent };

struct SizeRow {
    std::size_t upToLength;  // the first row whose bound the text does not pass
    Blank blank;
    float lineWidth;
    float letterScale;
};

constexpr std::array<SizeRow, 8> kSizes = {{
    {4, Blank::Either, 5, 13},
    {10, Blank::Present, 10, 5.6f},
    {10, Blank::Absent, 11, 5},
    {19, Blank::Present, 11, 5.2f},
    {19, Blank::Absent, 15, 3.8f},
    {34, Blank::Either, 13, 4.2f},
    {59, Blank::Either, 16, 3.5f},
    {static_cast<std::size_t>(-1), Blank::Either, 28, 2},
}};

// Longer words than the line leaves room for shrink the letters once.
constexpr float kShrink = 1.5f;
constexpr float kWordRoom = 7;

std::size_t longestWord(const std::string& text) {
    std::size_t longest = 0, run = 0;
    for (const char c : text) {
        run = c == kBlank ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// Draws `line` in big letters from height `y0`, each character first printed in the mouth
// and its dots read back from there. It owns nothing that needs undoing if a step throws
// (the end or a restart asked for by a function key), so its many drawing calls are plain
// calls: in the page, a call made where something would need undoing costs a trip
// through JavaScript, and the big letters make hundreds.
template <class Painter>
[[gnu::noinline]] void drawBigLine(Display& display, std::string_view line, float y0,
                                   const LetterLayout& own, const Painter& paint) {
    const float s = own.letterScale;
    for (std::size_t k = 0; k < line.size(); ++k) {
        printAt(display, kMouthRow, kMouthColumn, line.substr(k, 1));
        if (line[k] != kBlank && line[k] != kCarriageReturn) {
            const int left = kGlyphPitch * static_cast<int>(k);
            for (int r = 0; r < 8; ++r) {
                for (int c = 0; c < 8; ++c) {
                    if (display.readPixel(kMouthX + c, kMouthY + r) == 0) continue;
                    paint(kSpeechLeft + s * static_cast<float>(left + c),
                          y0 + s * static_cast<float>(r), own);
                }
            }
        }
        display.pace();
    }
}

// The longest line of big letters: the widest line of kSizes, shrunk for a long word.
constexpr std::size_t kLongestLine = [] {
    float widest = 0;
    for (const SizeRow& row : kSizes) widest = std::max(widest, row.lineWidth);
    return static_cast<std::size_t>(widest * kShrink);
}();

// Shows `message` line by line; `paint(X, Y, layout)` draws one lit glyph dot whose
// square starts at (X, Y). A function-key handler served between two steps may redraw the
// screen, show a text of its own and empty `message`: the line being drawn is a copy and
// the sizes are this display's own, so the display carries on where it was. The copy is a
// plain array, so that nothing here needs undoing if a step throws (see drawBigLine).
template <class Painter>
void showText(Display& display, LetterLayout& layout, std::string& message, Painter paint) {
    clearSpeechArea(display);
    float lineY = 1;
    LetterLayout own;
    chooseLetterSize(own, message);
    const float s = own.letterScale;
    display.speak(message);
    for (;;) {
        const float y0 = 8 * lineY + 10;
        const std::size_t taken = cutLine(message, own.lineWidth);
        own.lineLength = static_cast<float>(taken);
        layout = own;
        std::array<char, kLongestLine> line;
        std::copy_n(message.begin(), taken, line.begin());
        drawBigLine(display, {line.data(), taken}, y0, own, paint);
        printAt(display, kMouthRow, kMouthColumn - 1, kEmptyMouth);
        if (taken >= message.size()) break;
        message.erase(0, taken);
        lineY += s;
    }
    layout = own;
    display.pace();
}

struct StyleRow {
    std::size_t upToLength;
    LetterStyle odd;
    LetterStyle even;
};

// The same reply is always shown in the same style: it follows from length and parity.
constexpr std::array<StyleRow, 5> kStyles = {{
    {5, LetterStyle::Rings, LetterStyle::Bubbles},
    {11, LetterStyle::Bubbles, LetterStyle::Blocks},
    {19, LetterStyle::Rings, LetterStyle::Circles},
    {44, LetterStyle::Boxes, LetterStyle::Circles},
    {static_cast<std::size_t>(-1), LetterStyle::Boxes, LetterStyle::Blocks},
}};

}  // namespace

void chooseLetterSize(LetterLayout& layout, const std::string& message) {
    const std::size_t length = message.size();
    const Blank blank = message.find(kBlank) == std::string::npos ? Blank::Absent : Blank::Present;
    for (const SizeRow& row : kSizes) {
        if (length > row.upToLength) continue;
        if (row.blank != Blank::Either && row.blank != blank) continue;
        layout.lineWidth = row.lineWidth;
        layout.letterScale = row.letterScale;
        break;
    }
    if (static_cast<float>(longestWord(message)) + kWordRoom > layout.lineWidth) {
        layout.letterScale /= kShrink;
        layout.lineWidth *= kShrink;
    }
}

std::size_t cutLine(std::string_view remaining, float lineWidth) {
    if (static_cast<float>(remaining.size()) < lineWidth) return remaining.size();
    const int whole = static_cast<int>(lineWidth);
    // Positions count from 1: position p is remaining[p - 1].
    for (int position = whole; position >= whole / 2 - 1 && position >= 1; --position) {
        if (remaining[static_cast<std::size_t>(position - 1)] == kBlank)
            return static_cast<std::size_t>(position);
    }
    return static_cast<std::size_t>(whole);
}

void paintLetterDot(Display& display, LetterStyle style, float x, float y, const LetterLayout& at,
                    int faceExpression) {
    const float s = at.letterScale;
    switch (style) {
        case LetterStyle::Circles:
            display.drawCircle(x, y + 6, s);
            if (at.lineLength < 9) display.drawCircle(x, y + 6, s / 2);
            break;
        case LetterStyle::Bubbles:
            for (float l = 1; l <= s; l += 2) display.drawCircle(x, y + l, l);
            break;
        case LetterStyle::Blocks:
            display.drawFilledBox(x, y + s, x + s, y + 2 * s, faceExpression + 1);
            break;
        case LetterStyle::Boxes:
            display.drawBox(x, y, x + s, y + s);
            break;
        case LetterStyle::Rings:
            display.drawCircle(x, y + 6, s);
            display.drawCircle(x, y + 6, s * 0.5f);
            if (at.lineLength > 8) display.drawCircle(x, y + 6, s / 1.3f);
            break;
    }
}

void sayInStyle(Display& display, LetterStyle style, LetterLayout& layout, std::string& message,
                int faceExpression) {
    showText(display, layout, message, [&](float x, float y, const LetterLayout& at) {
        paintLetterDot(display, style, x, y, at, faceExpression);
    });
}

void sayInCircles(Display& display, LetterLayout& layout, std::string& message) {
    sayInStyle(display, LetterStyle::Circles, layout, message, 0);
}

void sayInBubbles(Display& display, LetterLayout& layout, std::string& message) {
    sayInStyle(display, LetterStyle::Bubbles, layout, message, 0);
}

void sayInBlocks(Display& display, LetterLayout& layout, std::string& message, int faceExpression) {
    sayInStyle(display, LetterStyle::Blocks, layout, message, faceExpression);
}

void sayInBoxes(Display& display, LetterLayout& layout, std::string& message) {
    sayInStyle(display, LetterStyle::Boxes, layout, message, 0);
}

void sayInRings(Display& display, LetterLayout& layout, std::string& message) {
    sayInStyle(display, LetterStyle::Rings, layout, message, 0);
}

LetterStyle replyStyle(std::size_t length) {
    const auto row = std::find_if(kStyles.begin(), kStyles.end(),
                                  [&](const StyleRow& r) { return length <= r.upToLength; });
    return length % 2 == 1 ? row->odd : row->even;
}

void sayReply(Display& display, LetterLayout& layout, std::string& message, std::string_view reply,
              int faceExpression) {
    message = reply;
    sayInStyle(display, replyStyle(message.size()), layout, message, faceExpression);
}

}  // namespace dumo::screen

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The character's speech: the text of `message` written in big letters in the speech
// area, each character passing through the face's mouth first.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "screen/display.h"

namespace dumo::screen {

struct LetterLayout {
    float lineWidth = 0;    // at most this many characters a line (may be fractional)
    float letterScale = 0;  // pixels a glyph dot
    float lineLength = 0;   // characters of the line being drawn
};

// Sets lineWidth and letterScale from the length of `message` and its longest word.
void chooseLetterSize(LetterLayout& layout, const std::string& message);

// How many characters of `remaining` the next line takes: up to its last blank near the
// end of the line, else as many as fit.
std::size_t cutLine(std::string_view remaining, float lineWidth);

// The five ways of drawing the lit dots of the big letters.
enum class LetterStyle { Circles, Bubbles, Blocks, Boxes, Rings };

// Draws one lit glyph dot in `style`, its square starting at (x, y), at the letter scale and
// for the line length of `at`; only blocks take the colour of the face's expression.
void paintLetterDot(Display& display, LetterStyle style, float x, float y, const LetterLayout& at,
                    int faceExpression);
// Consumes `message` line by line in `style` and leaves in it the last line drawn.
void sayInStyle(Display& display, LetterStyle style, LetterLayout& layout, std::string& message,
                int faceExpression);
// The five styles by name, as the rest of the program asks for them.
void sayInCircles(Display& display, LetterLayout& layout, std::string& message);
void sayInBubbles(Display& display, LetterLayout& layout, std::string& message);
void sayInBlocks(Display& display, LetterLayout& layout, std::string& message, int faceExpression);
void sayInBoxes(Display& display, LetterLayout& layout, std::string& message);
void sayInRings(Display& display, LetterLayout& layout, std::string& message);

// The style of a reply of `length` characters: it follows from length and parity.
LetterStyle replyStyle(std::size_t length);
// Copies `reply` into `message` and shows it in the style of its length.
void sayReply(Display& display, LetterLayout& layout, std::string& message, std::string_view reply,
              int faceExpression);

}  // namespace dumo::screen

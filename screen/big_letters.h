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

// The five styles. Each consumes `message` line by line and leaves in it the last line drawn.
void sayInCircles(Display& display, LetterLayout& layout, std::string& message);
void sayInBubbles(Display& display, LetterLayout& layout, std::string& message);
void sayInBlocks(Display& display, LetterLayout& layout, std::string& message, int faceExpression);
void sayInBoxes(Display& display, LetterLayout& layout, std::string& message);
void sayInRings(Display& display, LetterLayout& layout, std::string& message);

// Copies `reply` into `message` and shows it in the style its length and parity choose.
void sayReply(Display& display, LetterLayout& layout, std::string& message,
              const std::string& reply, int faceExpression);

}  // namespace dumo::screen

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/face.h"

#include <array>
#include <initializer_list>

namespace dumo::screen {

namespace {

// Draws a face from data: one table holds the pieces, a second lists the pieces of each figure,
// and a third maps an expression number to one or more figures. Control runs from drawFace through
// drawFigure to drawFaceElement, which scales one piece and hands it to the Display. Later pieces
// paint over earlier ones, so the order in the lists matters. No state is kept and nothing is
// erased, so a caller changing the expression must clear the old face first.
enum class Shape { Outline, FilledBox, Line };

// Foreground elements use the default colour; pupil elements take faceExpression + 1.
enum class Ink { Foreground, Pupil };

// For an outline or filled box the two points are opposite corners, for a line its ends. The head,
// piece 2, runs from (3, 1) to (10, 11), which at scale 9 is pixels (27, 9) to (90, 99).
struct FaceElement {
    Shape shape;
    float x1, y1, x2, y2;  // face units
    Ink ink;
};

// Short aliases that keep each row of the table below on one line.
constexpr auto O = Shape::Outline;
constexpr auto F = Shape::FilledBox;
constexpr auto L = Shape::Line;
constexpr auto fg = Ink::Foreground;
constexpr auto pupil = Ink::Pupil;

// Every piece the seven figures are made of; figure lists name them by number (1 first).
constexpr std::array<FaceElement, kFaceElementCount> kElements = {{
    {O, 1, 3, 3, 8, fg},               // 1 left ear
    {O, 3, 1, 10, 11, fg},             // 2 head
    {O, 4, 2, 5, 4, fg},               // 3 left eye
    {O, 8, 2, 9, 4, fg},               // 4 right eye
    {F, 4, 3, 5, 4, pupil},            // 5
    {F, 8, 3, 9, 4, pupil},            // 6
    {O, 10, 3, 12, 8, fg},             // 7 right ear
    {O, 1, 11, 5, 13, fg},             // 8 left shoulder
    {O, 8, 11, 12, 13, fg},            // 9 right shoulder
    {O, 6, 2, 7, 6, fg},               // 10 nose
    {L, 5, 5, 6, 4, fg},               // 11
    {L, 7, 4, 8, 5, fg},               // 12
    {L, 5, 5, 6, 5, fg},               // 13
    {L, 7, 5, 8, 5, fg},               // 14
    {O, 5, 7, 8, 8, fg},               // 15 mouth
    {L, 5, 6, 5, 7, fg},               // 16
    {L, 8, 6, 8, 7, fg},               // 17
    {F, 4, 3, 5, 3.4f, pupil},         // 18
    {F, 8, 3, 9, 3.4f, pupil},         // 19
    {L, 4, 1.8f, 5, 1.5f, fg},         // 20
    {L, 8, 1.5f, 9, 1.8f, fg},         // 21
    {L, 5, 8, 5, 9, fg},               // 22
    {L, 8, 8, 8, 9, fg},               // 23
    {O, 3.1f, 1.1f, 9.9f, 11.1f, fg},  // 24
    {F, 4, 3, 5, 3.14f, pupil},        // 25
    {F, 8, 3, 9, 3.14f, pupil},        // 26
    {L, 4, 1.83f, 5, 1.8f, fg},        // 27
    {L, 8, 1.83f, 9, 1.8f, fg},        // 28
    {O, 0.1f, 11.1f, 4, 13, fg},       // 29
    {O, 8, 11.1f, 12, 13, fg},         // 30
    {O, 6, 2, 7, 4.7f, fg},            // 31
    {O, 1, 3, 3, 10, fg},              // 32
    {O, 4, 2, 5, 4.5f, fg},            // 33
    {O, 8, 2, 9, 4.5f, fg},            // 34
    {O, 4, 2.6f, 5, 3.17f, fg},        // 35
    {O, 8, 2.6f, 9, 3.17f, fg},        // 36
    {L, 4, 2.6f, 5, 3.17f, fg},        // 37
    {L, 8, 2.6f, 9, 3.17f, fg},        // 38
    {O, 10, 3, 12, 10, fg},            // 39
    {O, 6, 7, 7, 8, fg},               // 40
    {O, 5.8f, 6.7f, 7.2f, 8.3f, fg},   // 41
    {O, 5.5f, 6.4f, 7.5f, 8.6f, fg},   // 42
    {F, 4, 2, 5, 3, pupil},            // 43
    {F, 8, 2, 9, 3, pupil},            // 44
    {L, 4, 1.2f, 5, 3, fg},            // 45
    {L, 8, 1.2f, 9, 3, fg},            // 46
    {O, 4, 7, 9, 8, fg},               // 47
    {O, 4, 7, 9, 8.3f, fg},            // 48
    {O, 3.1f, 1.1f, 6, 5, fg},         // 49
    {O, 7.1f, 1.1f, 10, 5, fg},        // 50
    {L, 9, 1.2f, 8, 3, fg},            // 51
    {L, 6, 5, 3, 4, fg},               // 52
    {L, 10, 4, 8, 5, fg},              // 53
    {O, 4, 7, 9.2f, 8.3f, fg},         // 54
    {O, 3.1f, 1.1f, 7, 6, fg},         // 55
    {O, 6.1f, 1.1f, 10, 6, fg},        // 56
}};

// The seven figures A-G, each the numbers of its elements in drawing order.
constexpr std::array<std::initializer_list<int>, 7> kFigures = {{
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},                // A smiling
    {1, 2, 3, 4, 18, 19, 20, 21, 7, 8, 9, 10, 11, 12, 13, 14, 15, 22, 23},      // B sad
    {1, 24, 2, 3, 4, 25, 26, 27, 28, 7, 29, 30, 31, 11, 12, 13, 14, 15},        // C calm
    {32, 2, 33, 34, 35, 36, 37, 38, 39, 8, 9, 10, 11, 12, 13, 14, 40, 41, 42},  // D surprised
    {1, 2, 3, 4, 43, 44, 45, 46, 7, 8, 9, 10, 13, 14, 47, 48},                  // E excited
    {1, 2, 49, 50, 43, 44, 45, 51, 7, 8, 9, 10, 52, 53, 13, 14, 47, 54},        // F framed eyes
    {1, 2, 55, 56, 43, 44, 45, 46, 7, 8, 9, 10, 13, 14, 54},  // G overlapping eyes
}};

// Which figures an expression draws, one on top of the other: the first row whose bound
// the expression does not pass.
struct Selection {
    // The highest expression this row serves; the rows must stay in ascending order, because the
    // search stops at the first match.
    int upTo;
    // Figure letters in drawing order, so the last one ends up on top.
    const char* figures;
};
constexpr std::array<Selection, 6> kSelections = {
    {{0, "A"}, {1, "B"}, {2, "C"}, {3, "D"}, {4, "EFG"}, {5, "FG"}}};
// Used for expressions of 6 and above.
constexpr const char* kBeyondSelections = "G";

}  // namespace

void drawFaceElement(Display& display, int number, int faceExpression, int faceScale) {
    // The number counts from 1 and is not checked, so it must lie between 1 and kFaceElementCount.
    const FaceElement& e = kElements[static_cast<std::size_t>(number - 1)];
    const auto scale = static_cast<float>(faceScale);
    // Fractions survive until the Display rounds them, so fine detail depends on the scale: piece
    // 25, from y 3 to 3.14, fills rows 27 and 28 at scale 9 but just row 6 at scale 2.
    const float x1 = e.x1 * scale, y1 = e.y1 * scale;
    const float x2 = e.x2 * scale, y2 = e.y2 * scale;
    // The Display keeps the low four bits of a colour: expression 4 gives attribute 5, while
    // expression 15 gives 16 and so attribute 0. In Mono640 any other result is simply lit.
    const int colour = e.ink == Ink::Pupil ? faceExpression + 1 : display.foreground();
    switch (e.shape) {
        case Shape::Outline:
            display.drawBox(x1, y1, x2, y2, colour);
            break;
        case Shape::FilledBox:
            display.drawFilledBox(x1, y1, x2, y2, colour);
            break;
        case Shape::Line:
            display.drawLine(x1, y1, x2, y2, colour);
            break;
    }
}

void drawFigure(Display& display, char figure, int faceExpression, int faceScale) {
    // The letter is the index, 'C' being 2, and is not checked, so it must be 'A' to 'G'.
    for (const int number : kFigures[static_cast<std::size_t>(figure - 'A')])
        drawFaceElement(display, number, faceExpression, faceScale);
}

void drawFace(Display& display, int faceExpression, int faceScale) {
    const char* figures = kBeyondSelections;
    for (const Selection& s : kSelections) {
        // Expression 5 passes the first five rows and takes "FG"; zero and negative values stop at
        // the first row and take "A".
        if (faceExpression <= s.upTo) {
            figures = s.figures;
            break;
        }
    }
    // Expression 4 draws E, F and G in full over one another. Each piece is a Display primitive of
    // its own, so the step hook can run while the face is still half drawn.
    for (; *figures != 0; ++figures) drawFigure(display, *figures, faceExpression, faceScale);
}

}  // namespace dumo::screen

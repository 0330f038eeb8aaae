// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/conversation_screen.h"

#include "screen/face.h"
#include "screen/print_at.h"

namespace dumo::screen {

// Paints the conversation screen from scratch; clearing comes first because it wipes everything
// drawn before, face included.
void redrawScreen(Display& display, int faceExpression, int& faceScale) {
    display.clearScreen();
    display.drawBox(115, 10, 638, 165);
    display.drawBox(116, 11, 639, 164);
    drawInputFrame(display);
    printAt(display, 1, 1, kCreditLine);
    faceScale = 9;
    drawFace(display, faceExpression, faceScale);
}

void drawInputFrame(Display& display) {
    display.drawBox(0, 165, 639, 189);
}

void clearSpeechArea(Display& display) {
    // Columns 16 to 79 cover pixels 120 to 631, inside the double frame, so its edges survive.
    for (int row = 3; row <= 20; ++row) blankAt(display, row, 16, 64);
}

}  // namespace dumo::screen

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/title.h"

#include "platform/cp437.h"
#include "screen/conversation_screen.h"
#include "screen/face.h"
#include "screen/print_at.h"

namespace dumo::screen {

namespace {
constexpr int kZoomFirstScale = 40;
constexpr int kZoomLastScale = 9;
constexpr std::string_view kName = " D.U.M.O. "_cp;
constexpr std::string_view kProgramLine = "UN PROGRAMMA CHE DIALOGA"_cp;
constexpr std::string_view kPressAKey = "Un tasto, prego"_cp;
}  // namespace

void drawTitle(Display& display, LetterLayout& layout, std::string& message, int& faceScale) {
    display.setScreenMode(ScreenMode::Mono640);
    display.beep();
    display.clearScreen();
    // The smiling face shrinks towards the top-left corner, one frame per scale.
    for (faceScale = kZoomFirstScale; faceScale >= kZoomLastScale; --faceScale) {
        display.clearScreen();
        drawFace(display, 0, faceScale);
        display.pace();
    }
    message = kName;
    sayInBubbles(display, layout, message);
    printAt(display, 13, 20, kProgramLine);
    // The credit line without the program's name in front: its author, version and date.
    printAt(display, 15, 20, kCreditLine.substr(kCreditLine.find(' ') + 1));
    display.drawBox(115, 10, 609, 120);
    printAt(display, 20, 30, kPressAKey);
    display.pace();
}

}  // namespace dumo::screen

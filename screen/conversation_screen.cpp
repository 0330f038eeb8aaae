#include "screen/conversation_screen.h"

#include <string>

#include "screen/face.h"

namespace dumo::screen {

void redrawScreen(Display& display, int faceExpression, int& faceScale) {
    display.clearScreen();
    display.drawBox(115, 10, 638, 165);
    display.drawBox(116, 11, 639, 164);
    drawInputFrame(display);
    display.moveCursor(1, 1);
    display.printLine(kCreditLine);
    faceScale = 9;
    drawFace(display, faceExpression, faceScale);
}

void drawInputFrame(Display& display) {
    display.drawBox(0, 165, 639, 189);
}

void clearSpeechArea(Display& display) {
    static const std::string blanks(64, ' ');
    for (int row = 3; row <= 20; ++row) {
        display.moveCursor(row, 16);
        display.printLine(blanks);
    }
}

}  // namespace dumo::screen

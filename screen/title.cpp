#include "screen/title.h"

namespace dumo::screen {

void drawTitle(Display& display, LetterLayout&, std::string&, int& faceScale) {
    display.setScreenMode(ScreenMode::Mono640);
    display.beep();
    display.clearScreen();
    faceScale = 8;
}

}  // namespace dumo::screen

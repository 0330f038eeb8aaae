// The character's face, drawn with lines and boxes at any scale from the screen origin.
#pragma once

#include "screen/display.h"

namespace dumo::screen {

// Draws the figure or figures that `faceExpression` selects, at `faceScale` pixels per
// face unit, without clearing anything first.
void drawFace(Display& display, int faceExpression, int faceScale);

}  // namespace dumo::screen

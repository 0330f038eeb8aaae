// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The character's face, drawn with lines and boxes at any scale from the screen origin.
#pragma once

#include "screen/display.h"

namespace dumo::screen {

inline constexpr int kFaceElementCount = 56;

// Draws the figure or figures that `faceExpression` selects, at `faceScale` pixels per
// face unit, without clearing anything first.
void drawFace(Display& display, int faceExpression, int faceScale);

// One figure, 'A' (smiling) to 'G', element by element.
void drawFigure(Display& display, char figure, int faceExpression, int faceScale);
// One of the pieces the figures are made of, numbered 1 to kFaceElementCount; pupils
// take attribute faceExpression + 1.
void drawFaceElement(Display& display, int number, int faceExpression, int faceScale);

}  // namespace dumo::screen

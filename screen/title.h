// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The title: the face zooms in from the corner, then the name and the credits.
#pragma once

#include <string>

#include "screen/big_letters.h"
#include "screen/display.h"

namespace dumo::screen {

// Draws the whole title up to "Un tasto, prego"; the caller then waits for a key.
// Leaves faceScale at 8 and `message` as the big letters leave it.
void drawTitle(Display& display, LetterLayout& layout, std::string& message, int& faceScale);

}  // namespace dumo::screen

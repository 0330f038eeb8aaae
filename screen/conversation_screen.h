// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of the conversation screen: credit line, face, speech area, input area.
#pragma once

#include <string_view>

#include "platform/cp437.h"
#include "screen/display.h"

namespace dumo::screen {

inline constexpr std::string_view kCreditLine = "DUMO di S. Ferlo - VERS. PD  3/10/97"_cp;

// The rows and columns where the user types (inside the input-area frame).
inline constexpr int kInputRow = 22;
inline constexpr int kInputLastRow = 23;
inline constexpr int kInputFirstColumn = 2;
inline constexpr int kInputLastColumn = 79;

// Repaints the whole conversation screen; sets faceScale to 9.
void redrawScreen(Display& display, int faceExpression, int& faceScale);
// The frame around the rows where the user types.
void drawInputFrame(Display& display);
// Blanks the text region of the speech area (rows 3-20, columns 16-79).
void clearSpeechArea(Display& display);

}  // namespace dumo::screen

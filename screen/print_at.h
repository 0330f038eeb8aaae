// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a text on the screen: most texts are printed right after moving the cursor.
#pragma once

#include <string>
#include <string_view>

#include "screen/display.h"

namespace dumo::screen {

inline void printAt(Display& display, int row, int column, std::string_view text) {
    display.moveCursor(row, column);
    display.printLine(text);
}

// Blanks `count` cells from (row, column), erasing what stood there.
inline void blankAt(Display& display, int row, int column, int count) {
    printAt(display, row, column, std::string(static_cast<std::size_t>(count), ' '));
}

}  // namespace dumo::screen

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

// Blanks `count` cells from (row, column), erasing what stood there. A row's worth is
// printed from a constant, with no string built: in the page, a call made while a string
// waits to be freed costs a trip through JavaScript, and the big letters blank their area
// row by row at every answer.
inline void blankAt(Display& display, int row, int column, int count) {
    static constexpr std::string_view kRowOfBlanks =
        "                                                                                ";
    static_assert(kRowOfBlanks.size() == kTextColumns);
    const auto size = static_cast<std::size_t>(count);
    if (size <= kRowOfBlanks.size()) {
        printAt(display, row, column, {kRowOfBlanks.data(), size});
    } else {
        printAt(display, row, column, std::string(size, ' '));
    }
}

}  // namespace dumo::screen

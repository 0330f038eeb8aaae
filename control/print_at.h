// Placing a text on the screen: every text of the dialogue is printed after moving the cursor.
#pragma once

#include <string>
#include <string_view>

#include "screen/display.h"

namespace dumo::control {

inline void printAt(screen::Display& display, int row, int column, std::string_view text) {
    display.moveCursor(row, column);
    display.printLine(text);
}

// Blanks `count` cells from (row, column), erasing what stood there.
inline void blankAt(screen::Display& display, int row, int column, int count) {
    printAt(display, row, column, std::string(static_cast<std::size_t>(count), ' '));
}

}  // namespace dumo::control

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The four colour schemes of the colour mode: foreground attribute and background colour.
#pragma once

#include <array>

namespace dumo::screen {

struct ColourScheme {
    int foreground;
    int background;
};

inline constexpr std::array<ColourScheme, 4> kColourSchemes = {{
    {15, 0},  // white on black
    {1, 15},  // blue on white
    {15, 1},  // white on blue
    {15, 2},  // white on green
}};

// The scheme after `scheme`: 3 is followed by 0.
constexpr int nextColourScheme(int scheme) {
    return scheme + 1 > 3 ? 0 : scheme + 1;
}

}  // namespace dumo::screen

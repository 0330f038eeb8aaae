// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading back what the program showed: screenshots and the display, as colours and as
// the text of the 8x8 cells.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "screen/display.h"

namespace dumo::testing {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB, row by row
    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};

// Empty when the file cannot be read as a PNG.
Picture readPng(const std::string& path);
Picture pictureOf(const screen::Display& display);

// Whether the dot at pixel (x, y) is lit, as the caller reads its screen.
using LitDot = std::function<bool(int x, int y)>;
// The text of `length` 8x8 cells from (row, column), each cell matched against the font
// as `set` draws it: a blank for an empty cell, '?' for a cell that is no character.
std::string cellText(const LitDot& lit, int row, int column, int length,
                     platform::CharacterSet set = platform::CharacterSet::Cp437);

// The UTF-8 text of `length` cells from (row, column): each cell matched against the font
// (a dot is lit when it differs from the background colour, taken from the bottom-right
// pixel, where nothing is ever drawn); '?' for a cell that is no character.
std::string textAt(const Picture& picture, int row, int column, int length);
// The first row (1-25) whose text at `column` begins with `utf8`; 0 when there is none.
int rowWith(const Picture& picture, const std::string& utf8, int column = 1);

}  // namespace dumo::testing

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/screen_reading.h"

#include <png.h>

#include "platform/cp437.h"
#include "screen/font.h"

namespace dumo::testing {

// Turns PNG files and displays into packed colours, and screen cells back into text. readPng and
// pictureOf give the same Picture form, so a stored and a fresh picture compare element by
// element. For text, glyphAt gathers a cell's lit dots, codeOf looks that exact glyph up in the
// font, and cellText and textAt join the results, as raw codes and as UTF-8.
Picture readPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // Must be set before PNG_IMAGE_SIZE, which depends on it; libpng then converts whatever the
    // file holds to three bytes a pixel.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return {};
    Picture picture{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3) {
        picture.rgb.push_back(std::uint32_t{bytes[i]} << 16 | std::uint32_t{bytes[i + 1]} << 8 |
                              bytes[i + 2]);
    }
    return picture;
}

Picture pictureOf(const screen::Display& display) {
    const auto frame = display.frame();
    Picture picture{platform::kScreenWidth, platform::kScreenHeight, {}};
    for (const auto attribute : frame.pixels) picture.rgb.push_back(frame.rgb[attribute]);
    return picture;
}

namespace {

screen::Glyph glyphAt(const LitDot& lit, int row, int column) {
    screen::Glyph glyph{};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Cells count from 1, pixels from 0: row 2, column 3 starts at pixel (16, 8). The
            // leftmost dot is the top bit, so x = 3 sets 0x10.
            if (lit(8 * (column - 1) + x, 8 * (row - 1) + y))
                glyph[static_cast<std::size_t>(y)] |= static_cast<std::uint8_t>(0x80 >> x);
        }
    }
    return glyph;
}

char codeOf(const screen::Glyph& glyph, platform::CharacterSet set) {
    if (glyph == screen::Glyph{}) return ' ';
    // The lowest matching code wins, and glyphs found only below 33 read as '?'.
    for (int code = 33; code < 256; ++code) {
        if (screen::glyphOf(set, static_cast<unsigned char>(code)) == glyph)
            return static_cast<char>(code);
    }
    return '?';
}

}  // namespace

std::string cellText(const LitDot& lit, int row, int column, int length,
                     platform::CharacterSet set) {
    std::string cp437;
    for (int c = column; c < column + length; ++c) cp437 += codeOf(glyphAt(lit, row, c), set);
    return cp437;
}

std::string textAt(const Picture& picture, int row, int column, int length) {
    // An empty picture has no corner pixel to read the background from.
    if (picture.rgb.empty()) return "(no picture)";
    const std::uint32_t background = picture.at(picture.width - 1, picture.height - 1);
    const auto lit = [&](int x, int y) { return picture.at(x, y) != background; };
    // An accented capital's glyph is none of code page 437's, so either set reads it.
    std::string utf8;
    for (int c = column; c < column + length; ++c) {
        const screen::Glyph glyph = glyphAt(lit, row, c);
        const char plain = codeOf(glyph, platform::CharacterSet::Cp437);
        // A genuine question mark also gives '?', so it too is looked up a second time.
        const auto set =
            plain == '?' ? platform::CharacterSet::AccentedCapitals : platform::CharacterSet::Cp437;
        utf8 += platform::cp437ToUtf8(std::string(1, codeOf(glyph, set)), set);
    }
    return utf8;
}

int rowWith(const Picture& picture, const std::string& utf8, int column) {
    int length = 0;  // one cell a character
    // Continuation bytes (10xxxxxx) are not counted: "è" is C3 A8 but fills one cell.
    for (const char c : utf8) length += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    for (int row = 1; row <= 25; ++row) {
        if (textAt(picture, row, column, length) == utf8) return row;
    }
    return 0;
}

}  // namespace dumo::testing

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/screen_reading.h"

#include <png.h>

#include "platform/cp437.h"
#include "screen/font.h"

namespace dumo::testing {

Picture readPng(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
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

std::string cellText(const LitDot& lit, int row, int column, int length) {
    std::string cp437;
    for (int c = column; c < column + length; ++c) {
        screen::Glyph glyph{};
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                if (lit(8 * (c - 1) + x, 8 * (row - 1) + y)) {
                    glyph[static_cast<std::size_t>(y)] |= static_cast<std::uint8_t>(0x80 >> x);
                }
            }
        }
        char found = glyph == screen::Glyph{} ? ' ' : '?';
        for (int code = 33; code < 256 && found == '?'; ++code) {
            if (screen::kFont[static_cast<std::size_t>(code)] == glyph)
                found = static_cast<char>(code);
        }
        cp437 += found;
    }
    return cp437;
}

std::string textAt(const Picture& picture, int row, int column, int length) {
    if (picture.rgb.empty()) return "(no picture)";
    const std::uint32_t background = picture.at(picture.width - 1, picture.height - 1);
    const auto lit = [&](int x, int y) { return picture.at(x, y) != background; };
    return platform::cp437ToUtf8(cellText(lit, row, column, length));
}

int rowWith(const Picture& picture, const std::string& utf8, int column) {
    const int length = static_cast<int>(platform::utf8ToCp437(utf8).value_or(utf8).size());
    for (int row = 1; row <= 25; ++row) {
        if (textAt(picture, row, column, length) == utf8) return row;
    }
    return 0;
}

}  // namespace dumo::testing

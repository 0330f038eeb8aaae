// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// dumopd-icon: writes the program's icon, its own face drawn by the program, as a PNG.
//
//   dumopd-icon [--maskable] SIZE FILE.png
//
// SIZE is the width and height in pixels, from 16 up (16, 32, 48, 64, 128, 256 for the
// desktop; 192 and 512 suit a web app). --maskable draws the face small enough on black
// for a phone's launcher to cut the icon to any shape (a circle, a rounded square): the
// face keeps within the middle circle of four fifths of the width. Status 0 when written, 1 when
// FILE cannot be written, 2 for a wrong command line. From CMake:
//
//   add_custom_command(OUTPUT icon-64.png
//     COMMAND dumopd-icon 64 icon-64.png DEPENDS dumopd-icon)
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <string_view>

#include "platform/png_file.h"
#include "screen/face_icon.h"

namespace {

// The face on opaque black: the icon drawn at four fifths of the size, whose own margins
// keep the face's corners within the safe circle (a test measures it).
dumo::platform::RgbaImage maskableIcon(int size) {
    const int inner = std::max(dumo::screen::kSmallestIconSize, size * 4 / 5);
    const dumo::platform::RgbaImage face = dumo::screen::renderFaceIcon(inner);
    dumo::platform::RgbaImage icon{
        size, size,
        std::vector<std::uint32_t>(static_cast<std::size_t>(size) * static_cast<std::size_t>(size),
                                   0xFFu)};
    const int offset = (size - inner) / 2;
    for (int y = 0; y < face.height; ++y) {
        for (int x = 0; x < face.width; ++x) {
            const std::uint32_t p = face.pixels[static_cast<std::size_t>(y * face.width + x)];
            const std::uint32_t alpha = p & 0xFFu;
            std::uint32_t out = 0xFFu;
            for (const int shift : {8, 16, 24})
                out |= ((p >> shift & 0xFFu) * alpha / 255u) << shift;
            icon.pixels[static_cast<std::size_t>((y + offset) * size + x + offset)] = out;
        }
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    const bool maskable = argc > 1 && std::string_view(argv[1]) == "--maskable";
    if (maskable) {
        --argc;
        ++argv;
    }
    int size = 0;
    if (argc == 3) {
        const std::string_view text = argv[1];
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (ec != std::errc{} || end != text.data() + text.size()) size = 0;
    }
    if (argc != 3 || size < dumo::screen::kSmallestIconSize || size > 4096) {
        std::cerr << "usage: dumopd-icon [--maskable] SIZE FILE.png (SIZE from 16 to 4096)\n";
        return 2;
    }
    const auto icon = maskable ? maskableIcon(size) : dumo::screen::renderFaceIcon(size);
    if (!dumo::platform::writePng(argv[2], icon)) {
        std::cerr << "dumopd-icon: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}

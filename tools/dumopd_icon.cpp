// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// dumopd-icon: writes the program's icon, its own face drawn by the program, as a PNG.
//
//   dumopd-icon SIZE FILE.png
//
// SIZE is the width and height in pixels, from 16 up (16, 32, 48, 64, 128, 256 for the
// desktop; 192 and 512 suit a web app). Status 0 when written, 1 when FILE cannot be
// written, 2 for a wrong command line. From CMake:
//
//   add_custom_command(OUTPUT icon-64.png
//     COMMAND dumopd-icon 64 icon-64.png DEPENDS dumopd-icon)
#include <charconv>
#include <iostream>
#include <string_view>

#include "platform/png_file.h"
#include "screen/face_icon.h"

int main(int argc, char** argv) {
    int size = 0;
    if (argc == 3) {
        const std::string_view text = argv[1];
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (ec != std::errc{} || end != text.data() + text.size()) size = 0;
    }
    if (argc != 3 || size < dumo::screen::kSmallestIconSize || size > 4096) {
        std::cerr << "usage: dumopd-icon SIZE FILE.png (SIZE from 16 to 4096)\n";
        return 2;
    }
    if (!dumo::platform::writePng(argv[2], dumo::screen::renderFaceIcon(size))) {
        std::cerr << "dumopd-icon: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture with transparency, such as the program's icon.
#pragma once

#include <cstdint>
#include <vector>

namespace dumo::platform {

// Row by row, each pixel 0xRRGGBBAA.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

}  // namespace dumo::platform

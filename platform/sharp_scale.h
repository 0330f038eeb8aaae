// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sharp scaling of the screen into its fitted picture, as plain arithmetic: the window
// shows exactly this, and tests can look at it without a window.
//
// Each screen pixel first becomes a whole number of device pixels (nearest neighbour),
// then a linear filter brings that picture to the fitted size. The whole number is the
// smallest that reaches the fitted size, so the linear step only ever shrinks, by less than
// half: a screen pixel keeps its width within one device pixel, its edges blur over less
// than one, and no line is skipped. Where the picture is smaller than the screen, each
// device pixel is the average of the screen pixels it covers, which keeps every line too.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/window_geometry.h"

namespace dumo::platform {

// A picture of 0xRRGGBB pixels, row by row.
struct RgbPicture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;
    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};

// `picture` as the window shows it in a picture of `fitted` size.
RgbPicture sharpScale(const RgbPicture& picture, PixelSize fitted);
// The same, written into `out`, whose rows are `stride` pixels apart.
void sharpScaleInto(const RgbPicture& picture, PixelSize fitted, std::uint32_t* out, int stride);

}  // namespace dumo::platform

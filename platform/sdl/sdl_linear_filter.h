// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture SDL's software renderer makes when its linear filter brings the prescaled
// screen (each pixel repeated a whole number of times) to the fitted size, computed to the
// bit by the same fixed-point steps, a few rows at a time. The window can then show the
// sharp scaling without ever holding the prescaled picture, which is larger than the
// window's own framebuffer (1280x800 for a window of 1067x800).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/host.h"
#include "platform/window_geometry.h"

namespace dumo::platform {

class SdlLinearFilter {
  public:
    // The screen repeated `prescale` times across and down (both at least 1, as
    // sharpPrescale gives them), filtered to `fitted`.
    SdlLinearFilter(PixelSize prescale, PixelSize fitted);

    PixelSize fitted() const { return fitted_; }
    // Writes rows [top, top + count) of the fitted picture of `screen` into `out`, whose
    // rows are `stride` pixels apart, as 0xRRGGBB.
    void writeRows(const FrameView& screen, int top, int count, std::uint32_t* out, int stride);

  private:
    // Where one fitted pixel samples the screen: between two of its pixels (along one
    // axis), the second weighing `weight` 128ths.
    struct Tap {
        std::uint16_t first = 0, second = 0;
        std::uint8_t weight = 0;
        bool operator==(const Tap&) const = default;
    };
    static std::vector<Tap> axisTaps(int screenPixels, int prescale, int fitted);
    void writeRow(const FrameView& screen, Tap down, std::uint32_t* out);

    PixelSize fitted_;
    std::vector<Tap> across_, down_;
    // One row of the screen blended down from its two rows, unrounded, as SDL blends it
    // before it blends across: red and blue in the two halves of each red-blue number.
    std::vector<std::uint64_t> redBlue_;
    std::vector<std::uint32_t> green_;
};

}  // namespace dumo::platform

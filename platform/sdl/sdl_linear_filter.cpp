// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_linear_filter.h"

#include <algorithm>
#include <cstddef>

namespace dumo::platform {

namespace {

constexpr int kFractionBits = 7;  // SDL weighs its two pixels in 128ths
constexpr std::uint32_t kWhole = 1u << kFractionBits;

}  // namespace

SdlLinearFilter::SdlLinearFilter(PixelSize prescale, PixelSize fitted)
    : fitted_(fitted),
      across_(axisTaps(kScreenWidth, prescale.width, fitted.width)),
      down_(axisTaps(kScreenHeight, prescale.height, fitted.height)),
      redBlue_(kScreenWidth),
      green_(kScreenWidth) {}

// SDL's steps along one axis of `source` prescaled pixels shown in `fitted`: a 16.16 step
// of source over fitted, the first sample half a step in (rounded as SDL rounds it) less
// half a pixel, and the samples past the last pair of pixels held on the last one.
std::vector<SdlLinearFilter::Tap> SdlLinearFilter::axisTaps(int screenPixels, int prescale,
                                                            int fitted) {
    std::vector<Tap> taps(static_cast<std::size_t>(std::max(fitted, 0)));
    if (fitted <= 0 || prescale <= 0) return taps;
    const int source = screenPixels * prescale;
    const std::int64_t step =
        (static_cast<std::uint32_t>(source) << 16) / static_cast<std::uint32_t>(fitted);
    std::int64_t position = (step + 1) / 2 - (1 << 15);
    const auto screenPixel = [prescale](std::int64_t prescaled) {
        return static_cast<std::uint16_t>(prescaled / prescale);
    };
    for (Tap& tap : taps) {
        const std::int64_t index = position >> 16;
        if (position < 0) {
            tap = {0, 0, 0};
        } else if (index > source - 2) {
            tap = {screenPixel(source - 1), screenPixel(source - 1), 0};
        } else {
            const auto weight =
                static_cast<std::uint8_t>((position >> (16 - kFractionBits)) & (kWhole - 1));
            tap = {screenPixel(index), screenPixel(index + 1), weight};
        }
        position += step;
    }
    return taps;
}

// One row of the fitted picture. SDL weighs the two rows of `down` first and keeps the
// sums whole (a channel's sum is at most 255 * 128, in 15 bits), then weighs two such sums
// across and drops the 14 bits of both weights: red and blue are carried side by side in
// the halves of one 64-bit number, which no sum overflows.
void SdlLinearFilter::writeRow(const FrameView& screen, Tap down, std::uint32_t* out) {
    const std::uint8_t* upper = screen.pixels.data() + std::size_t{kScreenWidth} * down.first;
    const std::uint8_t* lower = screen.pixels.data() + std::size_t{kScreenWidth} * down.second;
    const std::uint32_t* rgb = screen.rgb.data();
    std::uint64_t* redBlue = redBlue_.data();
    std::uint32_t* green = green_.data();
    const std::uint32_t low = down.weight, high = kWhole - low;
    for (std::size_t x = 0; x < kScreenWidth; ++x) {
        const std::uint32_t a = rgb[upper[x] & 15], b = rgb[lower[x] & 15];
        const auto spread = [](std::uint32_t c) {
            return (std::uint64_t{c} & 0xff0000) << 16 | (c & 0xff);
        };
        redBlue[x] = spread(a) * high + spread(b) * low;
        green[x] = (a >> 8 & 0xff) * high + (b >> 8 & 0xff) * low;
    }
    const Tap* tap = across_.data();
    for (std::size_t x = 0, width = across_.size(); x < width; ++x, ++tap) {
        const std::uint32_t right = tap->weight, left = kWhole - right;
        const std::uint64_t rb =
            (redBlue[tap->first] * left + redBlue[tap->second] * right) >> (2 * kFractionBits);
        const std::uint32_t g =
            (green[tap->first] * left + green[tap->second] * right) >> (2 * kFractionBits);
        out[x] = static_cast<std::uint32_t>(rb >> 16 & 0xff0000) | g << 8 |
                 static_cast<std::uint32_t>(rb & 0xff);
    }
}

void SdlLinearFilter::writeRows(const FrameView& screen, int top, int count, std::uint32_t* out,
                                int stride) {
    if (screen.pixels.size() < std::size_t{kScreenWidth} * kScreenHeight) return;
    const int bottom = std::min(top + count, fitted_.height);
    const std::size_t width = across_.size();
    const std::uint32_t* previous = nullptr;
    for (int y = std::max(top, 0); y < bottom; ++y, out += stride) {
        const Tap down = down_[static_cast<std::size_t>(y)];
        if (previous && down == down_[static_cast<std::size_t>(y - 1)]) {
            std::copy_n(previous, width, out);  // the same two rows, the same weight
        } else {
            writeRow(screen, down, out);
        }
        previous = out;
    }
}

}  // namespace dumo::platform

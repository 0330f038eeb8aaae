// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sharp_scale.h"

#include <algorithm>
#include <cstddef>

namespace dumo::platform {

namespace {

constexpr std::uint32_t kOne = 1u << 16;  // a whole weight

// How one axis is resampled: device pixel i is the weighted sum of the source pixels of
// its taps, [begin[i], begin[i + 1]), whose weights add up to kOne.
struct AxisTaps {
    std::vector<std::size_t> begin{0};
    std::vector<int> source;
    std::vector<std::uint32_t> weight;

    void add(int pixel, std::uint32_t w) {
        if (w == 0) return;
        source.push_back(pixel);
        weight.push_back(w);
    }
    void endPixel() { begin.push_back(source.size()); }
};

// The source repeated `prescale` times, then sampled linearly at the centre of each device
// pixel, as a graphics card's linear filter does: device pixel x falls at
// u = (x + 1/2) * wide / fitted - 1/2 of the repeated line (its pixels centred on whole
// numbers), between its pixels floor(u) and floor(u) + 1, held at the ends.
AxisTaps linearTaps(int source, int fitted, int prescale) {
    AxisTaps taps;
    const long long wide = static_cast<long long>(source) * prescale;
    const long long unit = 2LL * fitted;  // u = numerator / unit
    for (int x = 0; x < fitted; ++x) {
        const long long numerator = (2LL * x + 1) * wide - fitted;
        const long long first = numerator < 0 ? 0 : numerator / unit;
        const long long part = numerator < 0 ? 0 : numerator % unit;
        const int left = static_cast<int>(first / prescale);
        const int right = static_cast<int>(std::min(first + 1, wide - 1) / prescale);
        if (left == right || part == 0) {
            taps.add(left, kOne);
        } else {
            const auto w = static_cast<std::uint32_t>((part * kOne + unit / 2) / unit);
            taps.add(left, kOne - w);
            taps.add(right, w);
        }
        taps.endPixel();
    }
    return taps;
}

// Each device pixel the average of the source pixels it covers, in proportion to how much
// of each it covers. Lengths are counted in 1/fitted of a source pixel: device pixel x
// covers [x * source, (x + 1) * source), source pixel s covers [s * fitted, (s + 1) * fitted).
AxisTaps areaTaps(int source, int fitted) {
    AxisTaps taps;
    for (int x = 0; x < fitted; ++x) {
        const long long low = static_cast<long long>(x) * source, high = low + source;
        std::uint32_t given = 0;
        std::size_t largest = taps.source.size();
        for (long long s = low / fitted; s * fitted < high; ++s) {
            const long long covered = std::min(high, (s + 1) * fitted) - std::max(low, s * fitted);
            const auto w = static_cast<std::uint32_t>(covered * kOne / source);
            if (taps.source.size() == largest || w > taps.weight[largest]) {
                largest = taps.source.size();
            }
            taps.add(static_cast<int>(s), w);
            given += w;
        }
        taps.weight[largest] += kOne - given;  // what the rounding down left over
        taps.endPixel();
    }
    return taps;
}

AxisTaps tapsFor(int source, int fitted) {
    const int prescale = sharpPrescale(fitted, source);
    return prescale > 0 ? linearTaps(source, fitted, prescale) : areaTaps(source, fitted);
}

// The weighted sum of the pixels at `from`, `from + step`, ..., one weight each.
std::uint32_t blend(const AxisTaps& taps, int i, const std::uint32_t* line, std::ptrdiff_t step) {
    std::uint32_t r = kOne / 2, g = kOne / 2, b = kOne / 2;
    for (std::size_t t = taps.begin[i]; t < taps.begin[i + 1]; ++t) {
        const std::uint32_t c = line[taps.source[t] * step], w = taps.weight[t];
        r += (c >> 16 & 0xff) * w;
        g += (c >> 8 & 0xff) * w;
        b += (c & 0xff) * w;
    }
    return (r >> 16) << 16 | (g >> 16) << 8 | (b >> 16);
}

}  // namespace

void sharpScaleInto(const RgbPicture& picture, PixelSize fitted, std::uint32_t* out, int stride) {
    if (fitted.width <= 0 || fitted.height <= 0 || picture.width <= 0 || picture.height <= 0) {
        return;
    }
    const AxisTaps across = tapsFor(picture.width, fitted.width);
    const AxisTaps down = tapsFor(picture.height, fitted.height);
    // Across first, into rows of the fitted width, then down.
    std::vector<std::uint32_t> rows(static_cast<std::size_t>(fitted.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        const std::uint32_t* line =
            picture.rgb.data() + static_cast<std::size_t>(y) * picture.width;
        std::uint32_t* row = rows.data() + static_cast<std::size_t>(y) * fitted.width;
        for (int x = 0; x < fitted.width; ++x) row[x] = blend(across, x, line, 1);
    }
    for (int y = 0; y < fitted.height; ++y) {
        std::uint32_t* row = out + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < fitted.width; ++x)
            row[x] = blend(down, y, rows.data() + x, fitted.width);
    }
}

RgbPicture sharpScale(const RgbPicture& picture, PixelSize fitted) {
    RgbPicture scaled{std::max(fitted.width, 0), std::max(fitted.height, 0), {}};
    scaled.rgb.resize(static_cast<std::size_t>(scaled.width) * scaled.height);
    sharpScaleInto(picture, fitted, scaled.rgb.data(), scaled.width);
    return scaled;
}

}  // namespace dumo::platform

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_geometry.h"

#include <algorithm>

#include "platform/host.h"

namespace dumo::platform {

namespace {

// The largest 4:3 picture (height, width) in width x height, with a whole vertical scale
// when one fits.
PixelSize largestPicture(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    for (int scale = height / kScreenHeight; scale >= 1; --scale) {
        const int h = scale * kScreenHeight;
        const int w = fourThirdsWidth(h);
        if (w <= width) return {w, h};
    }
    const int h = std::min(height, width * 3 / 4);
    return {fourThirdsWidth(h), h};
}

}  // namespace

int fourThirdsWidth(int height) {
    return (4 * height + 1) / 3;  // the thirds are .33 or .67, so this rounds to nearest
}

PixelRect fitScreen(int width, int height) {
    const PixelSize picture = largestPicture(width, height);
    if (picture.width <= 0 || picture.height <= 0) return {};
    return {(width - picture.width) / 2, (height - picture.height) / 2, picture.width,
            picture.height};
}

PixelSize defaultWindowSize(int width, int height) {
    return largestPicture(width * 9 / 10, height * 9 / 10);
}

int sharpPrescale(int fitted, int source) {
    if (fitted < source || source <= 0) return 0;
    return (fitted + source - 1) / source;
}

PixelSize sharpPrescale(PixelSize fitted) {
    return {sharpPrescale(fitted.width, kScreenWidth), sharpPrescale(fitted.height, kScreenHeight)};
}

}  // namespace dumo::platform

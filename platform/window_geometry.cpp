// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_geometry.h"

#include <algorithm>

#include "platform/host.h"

namespace dumo::platform {

namespace {

// The largest 4:3 picture (width, height) in width x height. A whole number of lines per
// screen line is kept where it costs under an eighth of the height; beyond that the larger
// picture is worth more, and the sharp scaling keeps every line of it anyway.
PixelSize largestPicture(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const int largest = std::min(height, width * 3 / 4);
    const int whole = largest / kScreenHeight * kScreenHeight;
    const int h = whole > 0 && (largest - whole) * 8 < largest ? whole : largest;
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

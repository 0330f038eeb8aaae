// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the 640x200 screen goes in a window: pure arithmetic, so it can be tested alone.
// Each screen pixel is 5/12 as wide as it is tall, so the whole picture is 4:3.
#pragma once

namespace dumo::platform {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

// The width of a 4:3 picture `height` pixels tall, rounded to the nearest pixel.
int fourThirdsWidth(int height);

// The picture's place in a drawable of `width` x `height` real pixels: the largest 4:3
// picture that fits, centred, brought down to a whole number of lines per screen line
// where that costs under an eighth of its height. Empty for an empty drawable. The window
// and the page both fit the screen by this rule.
PixelRect fitScreen(int width, int height);

// The window size to open on a desktop whose usable area is `width` x `height`: the
// picture fitScreen gives nine tenths of it.
PixelSize defaultWindowSize(int width, int height);

// The whole number of device pixels each screen pixel becomes, across and down, before the
// linear filter brings the picture to `fitted`: the smallest that reaches it. Zero on an
// axis where the picture is smaller than the screen, and each device pixel averages the
// screen pixels it covers instead.
PixelSize sharpPrescale(PixelSize fitted);
// The same along one axis, for `source` pixels shown in `fitted` device pixels.
int sharpPrescale(int fitted, int source);

}  // namespace dumo::platform

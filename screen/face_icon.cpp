// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/face_icon.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/script_host.h"
#include "screen/face.h"

namespace dumo::screen {

namespace {

// The face spans 12 face units each way (x 0-12, y 1-13), so 12 * scale + 1 pixels.
constexpr int kFaceUnits = 12;
// Below this scale the eyes and the nose touch the head's outline.
constexpr int kClearestSmallScale = 2;

struct Layout {
    int scale;    // face scale on the screen
    int enlarge;  // each screen pixel becomes enlarge x enlarge icon pixels
    int shrink;   // or shrink x shrink screen pixels become one icon pixel
};

// A margin of a sixteenth of the icon; lines about a fortieth of it, one pixel at least.
Layout layoutFor(int size) {
    const int room = size - 2 * std::max(1, size / 16);
    const int enlarge = std::max(1, size / 40);
    const int scale = (room / enlarge - 1) / kFaceUnits;
    if (scale >= kClearestSmallScale) return {scale, enlarge, 1};
    return {kClearestSmallScale, 1, 2};
}

struct Box {
    int left = platform::kScreenWidth, top = platform::kScreenHeight, right = -1, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// An opaque colour `part` (0 to 1) of the way from the background to the ink.
std::uint32_t blend(std::uint32_t background, std::uint32_t ink, double part) {
    std::uint32_t rgba = 0xFF;
    for (int shift = 0; shift <= 16; shift += 8) {
        const double b = background >> shift & 0xFF, i = ink >> shift & 0xFF;
        rgba |= static_cast<std::uint32_t>(std::lround(b + (i - b) * part)) << (shift + 8);
    }
    return rgba;
}

}  // namespace

platform::RgbaImage renderFaceIcon(int size) {
    platform::RgbaImage icon;
    if (size < kSmallestIconSize) return icon;
    // A host that is never asked for anything: drawing the face only paints the display.
    platform::ScriptHost host({}, {});
    Display display(host);
    display.setScreenMode(ScreenMode::Mono640);
    const Layout layout = layoutFor(size);
    drawFace(display, 0, layout.scale);

    const platform::FrameView frame = display.frame();
    const auto lit = [&](int x, int y) {
        return frame.pixels[static_cast<std::size_t>(y * platform::kScreenWidth + x)] != 0;
    };
    Box face;
    for (int y = 0; y < platform::kScreenHeight; ++y) {
        for (int x = 0; x < platform::kScreenWidth; ++x) {
            if (!lit(x, y)) continue;
            face.left = std::min(face.left, x);
            face.right = std::max(face.right, x);
            face.top = std::min(face.top, y);
            face.bottom = std::max(face.bottom, y);
        }
    }

    // The face on a grid of icon cells, each `shrink` screen pixels wide and counting the
    // lit ones; then each cell painted `enlarge` icon pixels wide. When cells gather
    // several pixels, the grid is shifted to where it cuts fewest lines in two.
    const int shrink = layout.shrink, enlarge = layout.enlarge;
    const int cellsWide = face.width() / shrink + 1;
    const int cellsHigh = face.height() / shrink + 1;
    std::vector<int> counts;
    long bestScore = -1;
    for (int phaseY = 0; phaseY < shrink; ++phaseY) {
        for (int phaseX = 0; phaseX < shrink; ++phaseX) {
            std::vector<int> tried(static_cast<std::size_t>(cellsWide * cellsHigh), 0);
            for (int y = face.top; y <= face.bottom; ++y)
                for (int x = face.left; x <= face.right; ++x)
                    if (lit(x, y))
                        ++tried[static_cast<std::size_t>((y - face.top + phaseY) / shrink *
                                                             cellsWide +
                                                         (x - face.left + phaseX) / shrink)];
            long score = 0;
            for (const int count : tried) score += count * count;
            if (score > bestScore) {
                bestScore = score;
                counts = std::move(tried);
            }
        }
    }
    // Trim the cells left empty by the shift, so the face stays centred.
    int usedWide = 0, usedHigh = 0;
    for (int cy = 0; cy < cellsHigh; ++cy)
        for (int cx = 0; cx < cellsWide; ++cx)
            if (counts[static_cast<std::size_t>(cy * cellsWide + cx)] != 0) {
                usedWide = std::max(usedWide, cx + 1);
                usedHigh = std::max(usedHigh, cy + 1);
            }
    const int offsetX = (size - usedWide * enlarge) / 2;
    const int offsetY = (size - usedHigh * enlarge) / 2;
    const std::uint32_t background = frame.rgb[0], ink = frame.rgb[1];
    icon.width = icon.height = size;
    icon.pixels.assign(static_cast<std::size_t>(size * size), blend(background, ink, 0));
    for (int cy = 0; cy < usedHigh; ++cy) {
        for (int cx = 0; cx < usedWide; ++cx) {
            const int count = counts[static_cast<std::size_t>(cy * cellsWide + cx)];
            if (count == 0) continue;
            // A cell a line only grazes stays dark and one it mostly covers is full ink,
            // which keeps the eyes apart from the head's outline.
            const double cover = static_cast<double>(count) / (shrink * shrink);
            const std::uint32_t rgba =
                blend(background, ink, std::clamp((cover - 0.25) * 2, 0.0, 1.0));
            for (int dy = 0; dy < enlarge; ++dy)
                for (int dx = 0; dx < enlarge; ++dx)
                    icon.pixels[static_cast<std::size_t>((offsetY + cy * enlarge + dy) * size +
                                                         offsetX + cx * enlarge + dx)] = rgba;
        }
    }
    return icon;
}

}  // namespace dumo::screen

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen/face_icon.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/null_host.h"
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

// Whether the screen pixel at (x, y) is lit.
bool lit(const platform::FrameView& frame, int x, int y) {
    return frame.pixels[static_cast<std::size_t>(y * platform::kScreenWidth + x)] != 0;
}

// The lit pixels counted into icon cells: `wide` x `high` of them, row by row, of which the
// first `usedWide` x `usedHigh` hold any.
struct Cells {
    int wide = 0, high = 0;
    std::vector<int> counts;
    int usedWide = 0, usedHigh = 0;
    int at(int cx, int cy) const { return counts[static_cast<std::size_t>(cy * wide + cx)]; }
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

// The smallest box around the lit pixels of the frame.
Box litBox(const platform::FrameView& frame) {
    Box box;
    for (int y = 0; y < platform::kScreenHeight; ++y) {
        for (int x = 0; x < platform::kScreenWidth; ++x) {
            if (!lit(frame, x, y)) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

// The face on a grid of icon cells, each `shrink` screen pixels wide and counting the lit
// ones. When cells gather several pixels, the grid is shifted to where it cuts fewest lines
// in two.
Cells countCells(const platform::FrameView& frame, const Box& face, int shrink) {
    Cells cells;
    cells.wide = face.width() / shrink + 1;
    cells.high = face.height() / shrink + 1;
    long bestScore = -1;
    for (int phaseY = 0; phaseY < shrink; ++phaseY) {
        for (int phaseX = 0; phaseX < shrink; ++phaseX) {
            std::vector<int> tried(static_cast<std::size_t>(cells.wide * cells.high), 0);
            for (int y = face.top; y <= face.bottom; ++y)
                for (int x = face.left; x <= face.right; ++x)
                    if (lit(frame, x, y))
                        ++tried[static_cast<std::size_t>((y - face.top + phaseY) / shrink *
                                                             cells.wide +
                                                         (x - face.left + phaseX) / shrink)];
            long score = 0;
            for (const int count : tried) score += count * count;
            if (score > bestScore) {
                bestScore = score;
                cells.counts = std::move(tried);
            }
        }
    }
    // Trim the cells left empty by the shift, so the face stays centred.
    for (int cy = 0; cy < cells.high; ++cy)
        for (int cx = 0; cx < cells.wide; ++cx)
            if (cells.at(cx, cy) != 0) {
                cells.usedWide = std::max(cells.usedWide, cx + 1);
                cells.usedHigh = std::max(cells.usedHigh, cy + 1);
            }
    return cells;
}

}  // namespace

platform::RgbaImage renderFaceIcon(int size) {
    platform::RgbaImage icon;
    if (size < kSmallestIconSize) return icon;
    // Drawing the face only paints the display: the host is never asked for anything.
    platform::NullHost host;
    Display display(host);
    display.setScreenMode(ScreenMode::Mono640);
    const Layout layout = layoutFor(size);
    drawFace(display, 0, layout.scale);

    const platform::FrameView frame = display.frame();
    const int shrink = layout.shrink, enlarge = layout.enlarge;
    const Cells cells = countCells(frame, litBox(frame), shrink);
    // Each cell painted `enlarge` icon pixels wide.
    const int offsetX = (size - cells.usedWide * enlarge) / 2;
    const int offsetY = (size - cells.usedHigh * enlarge) / 2;
    const std::uint32_t background = frame.rgb[0], ink = frame.rgb[1];
    icon.width = icon.height = size;
    icon.pixels.assign(static_cast<std::size_t>(size * size), blend(background, ink, 0));
    for (int cy = 0; cy < cells.usedHigh; ++cy) {
        for (int cx = 0; cx < cells.usedWide; ++cx) {
            const int count = cells.at(cx, cy);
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

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's presentation drawn by SDL's software renderer onto a plain surface: the
// picture SDL makes is the one the scaling arithmetic describes, black bars included.
#include "platform/sdl/sharp_presenter.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace dumo::platform {

namespace {

struct SurfaceDelete {
    void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
    void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
};

// Thin lines down and across, and a grey and a red cell, as attributes of the screen.
std::vector<std::uint8_t> testScreen() {
    std::vector<std::uint8_t> pixels(std::size_t{kScreenWidth} * kScreenHeight);
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            std::uint8_t attribute = (x % 7 == 2 || y % 5 == 1) ? 15 : 0;
            if (x >= 100 && x < 108 && y >= 40 && y < 48) attribute = 7;
            if (x >= 300 && x < 301 && y >= 40 && y < 48) attribute = 4;
            pixels[static_cast<std::size_t>(y * kScreenWidth + x)] = attribute;
        }
    }
    return pixels;
}

// The largest difference of a colour channel between the window and the arithmetic, bars
// included, on an output of `width` x `height`.
int largestDifference(int width, int height) {
    std::unique_ptr<SDL_Surface, SurfaceDelete> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    if (!surface) return -1;
    SDL_FillRect(surface.get(), nullptr, 0x123456);  // not black: the bars must be drawn
    std::unique_ptr<SDL_Renderer, SurfaceDelete> renderer(
        SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) return -1;
    SharpPresenter presenter(renderer.get());
    if (!presenter.createTextures()) return -1;
    const std::vector<std::uint8_t> pixels = testScreen();
    FrameView frame{pixels, {}};
    frame.rgb[4] = 0xaa0000;
    frame.rgb[7] = 0xaaaaaa;
    frame.rgb[15] = 0xffffff;
    presenter.setScreen(frame);
    presenter.draw();

    RgbPicture screen{kScreenWidth, kScreenHeight, {}};
    for (const std::uint8_t a : pixels) screen.rgb.push_back(frame.rgb[a]);
    const PixelRect place = fitScreen(width, height);
    const RgbPicture expected = sharpScale(screen, {place.width, place.height});
    int largest = 0;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const char*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            const int u = x - place.x, v = y - place.y;
            const bool inside = u >= 0 && u < place.width && v >= 0 && v < place.height;
            const std::uint32_t want = inside ? expected.at(u, v) : 0;
            for (const int shift : {0, 8, 16}) {
                const int a = static_cast<int>(row[x] >> shift & 0xff);
                const int b = static_cast<int>(want >> shift & 0xff);
                largest = std::max(largest, std::abs(a - b));
            }
        }
    }
    return largest;
}

}  // namespace

TEST(SharpPresenter, BelowOneWholeScaleTheWindowShowsTheArithmeticExactly) {
    EXPECT_EQ(largestDifference(533, 400), 0);
    EXPECT_EQ(largestDifference(800, 300), 0);
}

// SDL's linear filter counts in fixed point of its own: it may differ by a few steps.
TEST(SharpPresenter, AboveItSdlsLinearFilterDrawsWhatTheArithmeticDescribes) {
    for (const auto& [width, height] : {std::pair{1067, 800}, {1920, 1080}, {800, 600}}) {
        const int difference = largestDifference(width, height);
        EXPECT_GE(difference, 0) << width << "x" << height << ": " << SDL_GetError();
        EXPECT_LE(difference, 255 / 16) << width << "x" << height;
    }
}

}  // namespace dumo::platform

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's presentation drawn by SDL's software renderer onto a plain surface: the
// picture SDL makes is the one the scaling arithmetic describes, black bars included, and
// above one whole scale it is to the bit the one SDL's own linear filter makes of the
// prescaled screen.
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

using Surface = std::unique_ptr<SDL_Surface, SurfaceDelete>;

Surface makeSurface(int width, int height) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
}

// The largest difference of a colour channel between the window and the arithmetic, bars
// included, on an output of `width` x `height`.
int largestDifference(int width, int height) {
    const Surface surface = makeSurface(width, height);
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

// Every attribute next to every other, in colours whose channels all differ.
FrameView mixedScreen(std::vector<std::uint8_t>& pixels) {
    pixels.resize(std::size_t{kScreenWidth} * kScreenHeight);
    std::uint32_t state = 12345;
    for (std::uint8_t& a : pixels) {
        state = state * 1103515245u + 12345u;
        a = static_cast<std::uint8_t>(state >> 20 & 15);
    }
    FrameView frame{pixels, {}};
    for (std::uint32_t i = 0; i < 16; ++i) frame.rgb[i] = (i * 0x3b1d5fu + 0x10e0a7u) & 0xffffff;
    return frame;
}

// The prescaled screen as SDL's software renderer made it before the window computed the
// filter itself: repeated into a target texture by nearest neighbour, then drawn in its
// fitted place by the renderer's linear filter.
bool drawTheRenderersWay(SDL_Renderer* renderer, const FrameView& frame, const PixelRect& place) {
    const PixelSize prescale = sharpPrescale(PixelSize{place.width, place.height});
    SDL_Texture* screen = SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
    SDL_Texture* prescaled =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                          kScreenWidth * prescale.width, kScreenHeight * prescale.height);
    bool drawn = false;
    void* data = nullptr;
    int pitch = 0;
    if (screen && prescaled && SDL_LockTexture(screen, nullptr, &data, &pitch) == 0) {
        for (int y = 0; y < kScreenHeight; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(data) + y * pitch);
            for (int x = 0; x < kScreenWidth; ++x) {
                row[x] = frame.rgb[frame.pixels[static_cast<std::size_t>(y * kScreenWidth + x)]];
            }
        }
        SDL_UnlockTexture(screen);
        SDL_SetTextureScaleMode(screen, SDL_ScaleModeNearest);
        SDL_SetTextureScaleMode(prescaled, SDL_ScaleModeLinear);
        SDL_SetRenderTarget(renderer, prescaled);
        SDL_RenderCopy(renderer, screen, nullptr, nullptr);
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect target{place.x, place.y, place.width, place.height};
        drawn = SDL_RenderCopy(renderer, prescaled, nullptr, &target) == 0;
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyTexture(prescaled);
    SDL_DestroyTexture(screen);
    return drawn;
}

// The pixels of the output that differ between the presenter and the renderer's way.
int pixelsApart(int width, int height) {
    const Surface window = makeSurface(width, height), reference = makeSurface(width, height);
    if (!window || !reference) return -1;
    std::unique_ptr<SDL_Renderer, SurfaceDelete> renderer(SDL_CreateSoftwareRenderer(window.get()));
    std::unique_ptr<SDL_Renderer, SurfaceDelete> referenceRenderer(
        SDL_CreateSoftwareRenderer(reference.get()));
    if (!renderer || !referenceRenderer) return -1;
    std::vector<std::uint8_t> pixels;
    const FrameView frame = mixedScreen(pixels);
    SharpPresenter presenter(renderer.get());
    if (!presenter.createTextures()) return -1;
    presenter.setScreen(frame);
    presenter.draw();
    SDL_RenderFlush(renderer.get());
    if (!drawTheRenderersWay(referenceRenderer.get(), frame, fitScreen(width, height))) return -1;
    int apart = 0;
    for (int y = 0; y < height; ++y) {
        const auto* a = reinterpret_cast<const std::uint32_t*>(
            static_cast<const char*>(window->pixels) + y * window->pitch);
        const auto* b = reinterpret_cast<const std::uint32_t*>(
            static_cast<const char*>(reference->pixels) + y * reference->pitch);
        for (int x = 0; x < width; ++x) apart += (a[x] & 0xffffff) != (b[x] & 0xffffff);
    }
    return apart;
}

}  // namespace

// Whole lines (1067x800, 3840x2160), a linear step down as well (1260x945, 1366x768,
// 1920x1080), the smallest above one whole scale (640x480), and bars above and below
// (700x1000).
TEST(SharpPresenter, AboveOneWholeScaleTheWindowShowsWhatSdlsLinearFilterMakes) {
    for (const auto& [width, height] : {std::pair{1067, 800},
                                        {3840, 2160},
                                        {1260, 945},
                                        {1366, 768},
                                        {1920, 1080},
                                        {640, 480},
                                        {700, 1000}}) {
        EXPECT_EQ(pixelsApart(width, height), 0)
            << width << "x" << height << ": " << SDL_GetError();
    }
}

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

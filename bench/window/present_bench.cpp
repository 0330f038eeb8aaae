// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of showing a changed screen in the window: upload, scaling into the fitted
// picture and presenting, at a few window sizes. SDL's display-less driver with its
// software renderer unless SDL_VIDEODRIVER and SDL_RENDER_DRIVER choose others (x11 and
// opengl under Xvfb, say).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sdl/window_host.h"

namespace dumo::platform {

namespace {

SDL_Window* theWindow() {
    for (Uint32 id = 1; id < 64; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    }
    return nullptr;
}

// Presents until the renderer draws at the window's new size (a real display resizes later).
bool resize(Host& host, const FrameView& frame, int width, int height) {
    SDL_Window* window = theWindow();
    if (!window) return false;
    SDL_SetWindowSize(window, width, height);
    for (int i = 0; i < 200; ++i) {
        host.present(frame);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(SDL_GetRenderer(window), &w, &h);
        if (w == width && h == height) return true;
        SDL_Delay(10);
    }
    return false;
}

void presentChangedScreen(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    auto host = openWindowHost({}, error);
    if (!host) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Thin lines and a checkered field: the kind of picture the screen holds.
    std::vector<std::uint8_t> pixels(kScreenWidth * kScreenHeight);
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            pixels[y * kScreenWidth + x] = (x % 8 == 0 || y % 8 == 0 || (x + y) % 3 == 0) ? 15 : 0;
        }
    }
    FrameView frame{pixels, {}};
    for (int i = 0; i < 16; ++i) frame.rgb[i] = 0x111111u * static_cast<std::uint32_t>(i);
    if (!resize(*host, frame, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)))) {
        state.SkipWithError("the window could not be resized");
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(SDL_GetRenderer(theWindow()), &info);
    state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + ", " + info.name);
    for (auto _ : state) {
        pixels[0] ^= 15;  // a changed screen: uploaded and drawn again
        host->present(frame);
    }
}
BENCHMARK(presentChangedScreen)
    ->Args({533, 400})
    ->Args({800, 300})
    ->Args({1067, 800})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace dumo::platform

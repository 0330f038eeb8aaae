// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the screen into a renderer's output, fitted and sharp: the screen is repeated a
// whole number of times into a texture of its own (nearest neighbour), which the renderer
// then brings to the fitted size with its linear filter. A picture smaller than the screen
// is averaged on the CPU instead, where no line is lost. platform/sharp_scale.h holds the
// arithmetic; this is the same done by SDL's renderers, software and OpenGL alike.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/host.h"
#include "platform/sharp_scale.h"

namespace dumo::platform {

class SharpPresenter {
  public:
    explicit SharpPresenter(SDL_Renderer* renderer);

    // Makes the screen's texture (again, when the device lost its textures); false, with
    // SDL's error, when it cannot be made.
    bool createTextures();
    // The screen to draw from now on.
    void setScreen(const FrameView& frame);
    // Clears the output to black and draws the screen in its fitted place.
    void draw();

  private:
    struct TextureDelete {
        void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
    };
    using Texture = std::unique_ptr<SDL_Texture, TextureDelete>;

    bool drawPrescaled(PixelSize prescale);
    bool drawSmall(PixelSize fitted);
    Texture makeTexture(int access, PixelSize size, SDL_ScaleMode mode) const;

    SDL_Renderer* renderer_;
    // The screen as its colour numbers and their colours: a quarter of its RGB size, which
    // lives only in the screen's texture (and, for a small picture, while it is averaged).
    std::vector<std::uint8_t> pixels_;
    std::array<std::uint32_t, 16> rgb_{};
    Texture screenTexture_;  // the screen, one texel a pixel
    Texture prescaled_;      // the screen repeated a whole number of times
    Texture small_;          // a picture smaller than the screen, averaged on the CPU
    PixelSize prescaledSize_, smallSize_;
    bool screenStale_ = true;  // the screen changed since its texture was filled
    bool smallStale_ = true;   // the screen changed since the small picture was made
};

}  // namespace dumo::platform

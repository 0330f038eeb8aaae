// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the screen into a renderer's output, fitted and sharp: the screen repeated a whole
// number of times (nearest neighbour) and brought to the fitted size by SDL's linear
// filter. The filtered picture is computed a band of rows at a time (SdlLinearFilter, the
// software renderer's own arithmetic) into a small texture copied into place one to one,
// so no picture of the prescaled size, nor of the fitted one, is held. A picture smaller
// than the screen is averaged on the CPU instead, where no line is lost.
// platform/sharp_scale.h holds the arithmetic of both, in plainer form.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/host.h"
#include "platform/sdl/sdl_linear_filter.h"
#include "platform/sharp_scale.h"

namespace dumo::platform {

class SharpPresenter {
  public:
    explicit SharpPresenter(SDL_Renderer* renderer);

    // Makes the texture the picture is drawn through (again, when the device lost its
    // textures); false, with SDL's error, when it cannot be made.
    bool createTextures();
    // The screen to draw from now on (one of any other size is passed over); false when it
    // is the one already held.
    bool setScreen(const FrameView& frame);
    // Clears the output to black and draws the screen in its fitted place.
    void draw();

  private:
    struct TextureDelete {
        void operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
    };
    using Texture = std::unique_ptr<SDL_Texture, TextureDelete>;

    void drawFiltered(const PixelRect& place, PixelSize prescale);
    bool drawSmall(PixelSize fitted);
    Texture makeTexture(int access, PixelSize size, SDL_ScaleMode mode) const;

    // The rows of the filtered picture made at a time: 16 rows of a 1067-pixel picture
    // take 68 kB, and each band costs the renderer one more copy.
    static constexpr int kBandRows = 16;

    SDL_Renderer* renderer_;
    // The screen as its colour numbers and their colours: a quarter of its RGB size, which
    // lives only in the window (and, for a small picture, while it is averaged).
    std::vector<std::uint8_t> pixels_;
    std::array<std::uint32_t, 16> rgb_{};
    std::optional<SdlLinearFilter> filter_;  // for the fitted size last drawn
    Texture band_;                           // a band of the filtered picture
    Texture small_;  // a picture smaller than the screen, averaged on the CPU
    int bandWidth_ = 0;
    PixelSize smallSize_;
    bool smallStale_ = true;  // the screen changed since the small picture was made
};

}  // namespace dumo::platform

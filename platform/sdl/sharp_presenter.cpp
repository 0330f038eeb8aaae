// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sharp_presenter.h"

#include <algorithm>

namespace dumo::platform {

// Keeps a copy of the last screen, as colour numbers and palette, and redraws it at whatever size
// the renderer's output has at that moment. Storing a screen draws nothing; it only marks the
// small picture stale. Each draw then takes one of two paths: the linear filter, band by band,
// when there is a prescale, or else an averaged texture that is reused until the screen or the
// fitted size changes. Textures are otherwise remade only when missing or of another size, so
// createTextures must run again after the device loses them.
SharpPresenter::SharpPresenter(SDL_Renderer* renderer)
    : renderer_(renderer), pixels_(std::size_t{kScreenWidth} * kScreenHeight) {}

bool SharpPresenter::createTextures() {
    small_.reset();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // The size stays 0 if the query fails, and SDL refuses a texture of no width, hence at least
    // 1. This is the width drawFiltered asks for, so the first draw can reuse the band.
    bandWidth_ = std::max(fitScreen(width, height).width, 1);
    band_ = makeTexture(SDL_TEXTUREACCESS_STREAMING, {bandWidth_, kBandRows}, SDL_ScaleModeNearest);
    smallStale_ = true;
    return band_ != nullptr;
}

bool SharpPresenter::setScreen(const FrameView& frame) {
    // The colours are compared too: a palette change over the same pixels is a new picture.
    if (frame.pixels.size() != pixels_.size() ||
        (std::ranges::equal(frame.pixels, pixels_) && frame.rgb == rgb_)) {
        return false;
    }
    std::ranges::copy(frame.pixels, pixels_.begin());
    rgb_ = frame.rgb;
    smallStale_ = true;
    return true;
}

void SharpPresenter::draw() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);  // real pixels
    const PixelRect place = fitScreen(width, height);
    const PixelSize fitted{place.width, place.height};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (fitted.width <= 0 || fitted.height <= 0) return;
    const PixelSize prescale = sharpPrescale(fitted);
    if (prescale.width > 0 && prescale.height > 0) {
        drawFiltered(place, prescale);
    } else if (drawSmall(fitted)) {
        const SDL_Rect target{place.x, place.y, place.width, place.height};
        SDL_RenderCopy(renderer_, small_.get(), nullptr, &target);
    }
}

// Draws the filtered picture band by band; the renderer copies each band out of the
// texture before the next is written into it.
void SharpPresenter::drawFiltered(const PixelRect& place, PixelSize prescale) {
    const PixelSize fitted{place.width, place.height};
    // The prescale is derived from the fitted size alone, so an equal fitted size means the
    // filter's tables still hold.
    if (!filter_ || !(filter_->fitted() == fitted)) filter_.emplace(prescale, fitted);
    if (!band_ || bandWidth_ != fitted.width) {
        band_ = makeTexture(SDL_TEXTUREACCESS_STREAMING, {fitted.width, kBandRows},
                            SDL_ScaleModeNearest);
        bandWidth_ = fitted.width;
    }
    if (!band_) return;
    const FrameView screen{pixels_, rgb_};
    for (int top = 0; top < fitted.height; top += kBandRows) {
        // The last band may be short: 600 rows make 37 bands of 16 (592 rows) and one of 8.
        const int rows = std::min(kBandRows, fitted.height - top);
        void* data = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(band_.get(), nullptr, &data, &pitch) != 0) return;
        // SDL gives the pitch in bytes, possibly with padding after each row, while writeRows
        // counts its stride in pixels.
        filter_->writeRows(screen, top, rows, static_cast<std::uint32_t*>(data),
                           pitch / static_cast<int>(sizeof(std::uint32_t)));
        SDL_UnlockTexture(band_.get());
        const SDL_Rect from{0, 0, fitted.width, rows};
        const SDL_Rect to{place.x, place.y + top, fitted.width, rows};
        SDL_RenderCopy(renderer_, band_.get(), &from, &to);
    }
}

// Fills the small texture with the screen averaged down to `fitted`, when it changed.
bool SharpPresenter::drawSmall(PixelSize fitted) {
    if (!small_ || !(smallSize_ == fitted)) {
        small_ = makeTexture(SDL_TEXTUREACCESS_STREAMING, fitted, SDL_ScaleModeNearest);
        smallSize_ = fitted;
        smallStale_ = true;
    }
    if (!small_) return false;
    if (!smallStale_) return true;
    void* data = nullptr;
    int pitch = 0;
    // A failed lock leaves smallStale_ set, so the next draw tries again.
    if (SDL_LockTexture(small_.get(), nullptr, &data, &pitch) != 0) return false;
    RgbPicture screen{kScreenWidth, kScreenHeight, {}};
    screen.rgb.reserve(pixels_.size());
    // The mask keeps the index inside the 16 colours whatever the byte holds.
    for (const std::uint8_t a : pixels_) screen.rgb.push_back(rgb_[a & 15]);
    sharpScaleInto(screen, fitted, static_cast<std::uint32_t*>(data),
                   pitch / static_cast<int>(sizeof(std::uint32_t)));
    SDL_UnlockTexture(small_.get());
    smallStale_ = false;
    return true;
}

SharpPresenter::Texture SharpPresenter::makeTexture(int access, PixelSize size,
                                                    SDL_ScaleMode mode) const {
    // This format takes 32 bits a pixel, laid out as 0xRRGGBB, which is what lets both paths write
    // uint32_t values straight into the locked texture.
    Texture texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, access, size.width, size.height));
    if (texture) SDL_SetTextureScaleMode(texture.get(), mode);
    return texture;
}

}  // namespace dumo::platform

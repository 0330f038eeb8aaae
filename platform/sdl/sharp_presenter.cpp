// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sharp_presenter.h"

#include <algorithm>

namespace dumo::platform {

SharpPresenter::SharpPresenter(SDL_Renderer* renderer)
    : renderer_(renderer), pixels_(std::size_t{kScreenWidth} * kScreenHeight) {}

bool SharpPresenter::createTextures() {
    prescaled_.reset();
    small_.reset();
    screenTexture_ = makeTexture(SDL_TEXTUREACCESS_STREAMING, {kScreenWidth, kScreenHeight},
                                 SDL_ScaleModeNearest);
    screenStale_ = smallStale_ = true;
    return screenTexture_ != nullptr;
}

void SharpPresenter::setScreen(const FrameView& frame) {
    const std::size_t count = std::min(frame.pixels.size(), pixels_.size());
    std::copy_n(frame.pixels.begin(), count, pixels_.begin());
    rgb_ = frame.rgb;
    screenStale_ = smallStale_ = true;
}

void SharpPresenter::draw() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);  // real pixels
    const PixelRect place = fitScreen(width, height);
    const PixelSize fitted{place.width, place.height};
    void* data = nullptr;
    int pitch = 0;
    if (screenStale_ && screenTexture_ &&
        SDL_LockTexture(screenTexture_.get(), nullptr, &data, &pitch) == 0) {
        for (int y = 0; y < kScreenHeight; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(data) + y * pitch);
            const std::uint8_t* from = pixels_.data() + std::size_t{kScreenWidth} * y;
            for (int x = 0; x < kScreenWidth; ++x) row[x] = rgb_[from[x] & 15];
        }
        SDL_UnlockTexture(screenTexture_.get());
        screenStale_ = false;
    }
    // The scaled picture is made first: drawing into a texture changes what is drawn on.
    const PixelSize prescale = sharpPrescale(fitted);
    SDL_Texture* picture = screenTexture_.get();  // as it is, when no other can be made
    if (fitted.width <= 0 || fitted.height <= 0) {
        picture = nullptr;
    } else if (prescale.width > 0 && prescale.height > 0) {
        if (drawPrescaled(prescale)) picture = prescaled_.get();
    } else if (drawSmall(fitted)) {
        picture = small_.get();
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (!picture) return;
    const SDL_Rect target{place.x, place.y, place.width, place.height};
    SDL_RenderCopy(renderer_, picture, nullptr, &target);
}

// Fills the prescaled texture with the screen, each pixel repeated `prescale` times.
bool SharpPresenter::drawPrescaled(PixelSize prescale) {
    const PixelSize size{kScreenWidth * prescale.width, kScreenHeight * prescale.height};
    if (!prescaled_ || !(prescaledSize_ == size)) {
        prescaled_ = makeTexture(SDL_TEXTUREACCESS_TARGET, size, SDL_ScaleModeLinear);
        prescaledSize_ = size;
    }
    if (!prescaled_ || !screenTexture_ || SDL_SetRenderTarget(renderer_, prescaled_.get()) != 0) {
        return false;
    }
    const bool drawn = SDL_RenderCopy(renderer_, screenTexture_.get(), nullptr, nullptr) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    return drawn;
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
    if (SDL_LockTexture(small_.get(), nullptr, &data, &pitch) != 0) return false;
    RgbPicture screen{kScreenWidth, kScreenHeight, {}};
    screen.rgb.reserve(pixels_.size());
    for (const std::uint8_t a : pixels_) screen.rgb.push_back(rgb_[a & 15]);
    sharpScaleInto(screen, fitted, static_cast<std::uint32_t*>(data),
                   pitch / static_cast<int>(sizeof(std::uint32_t)));
    SDL_UnlockTexture(small_.get());
    smallStale_ = false;
    return true;
}

SharpPresenter::Texture SharpPresenter::makeTexture(int access, PixelSize size,
                                                    SDL_ScaleMode mode) const {
    Texture texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, access, size.width, size.height));
    if (texture) SDL_SetTextureScaleMode(texture.get(), mode);
    return texture;
}

}  // namespace dumo::platform

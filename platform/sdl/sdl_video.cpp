// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_video.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace dumo::platform {

namespace {

// Starts SDL's video either on the driver the hint already names, with no fallback, or by trying
// SDL's own list in order until one initialises. In the second case some drivers are passed over
// by name, and x11 and wayland also when their display variable is unset or empty. When nothing
// starts, SDL is shut down and the error holds the reason.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

bool startVideo(std::string& error) {
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_Quit();
        return false;
    }
    const bool x11 = isSet("DISPLAY"), wayland = isSet("WAYLAND_DISPLAY");
    error = "cannot open a window: no display (is DISPLAY set?)";
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
        if ((name == "x11" && !x11) || (name == "wayland" && !wayland)) continue;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, name.data());
        if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
        if (name == "x11" || (name == "wayland" && !x11)) {
            // getenv cannot return null here, as the test above skipped drivers whose variable is
            // unset. With both displays set, x11's message is the one kept.
            error = "cannot open a window: cannot reach the display " +
                    std::string(std::getenv(name == "x11" ? "DISPLAY" : "WAYLAND_DISPLAY"));
        }
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_Quit();
    return false;
}

}  // namespace dumo::platform

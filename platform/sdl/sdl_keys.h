// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's keyboard events mean to the program.
#pragma once

#include <SDL.h>

#include "platform/host.h"

namespace dumo::platform {

// A key pressed in the window: a key for the host (F12, the voice's switch, among them: see
// pressKey), the fullscreen switch, or nothing (modifiers, and keys whose character arrives
// as typed text).
struct KeyPress {
    enum class Meaning { Nothing, Deliver, ToggleFullscreen };
    Meaning meaning = Meaning::Nothing;
    Key key;
    bool operator==(const KeyPress&) const = default;
};

KeyPress meaningOfKeyDown(SDL_Keycode code, Uint16 modifiers, bool repeat);

}  // namespace dumo::platform

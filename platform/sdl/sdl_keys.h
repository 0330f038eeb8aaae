// What the window's keyboard events mean to the program.
#pragma once

#include <SDL.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace dumo::platform {

// A key pressed in the window: a key for the program, the fullscreen switch, or nothing
// (modifiers, and keys whose character arrives as typed text).
struct KeyPress {
    enum class Meaning { Nothing, Deliver, ToggleFullscreen };
    Meaning meaning = Meaning::Nothing;
    Key key;
    bool operator==(const KeyPress&) const = default;
};

KeyPress meaningOfKeyDown(SDL_Keycode code, Uint16 modifiers, bool repeat);

// The keys of a typed UTF-8 text, one a character; none for a character that has no
// code page 437 form (to be refused with a beep).
std::vector<std::optional<Key>> keysOfText(std::string_view utf8);

}  // namespace dumo::platform

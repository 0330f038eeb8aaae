// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_keys.h"

#include "platform/voice_switch.h"

namespace dumo::platform {

namespace {

// Turns one key-down event into a KeyPress by running the keycode through a fixed sequence of
// tests, where the first match decides. The tables hold the keycodes, and the order of the tests
// settles the codes that fit more than one rule. Auto-repeat gets through for the editing keys
// alone, the keypad's included; other delivered keys and the fullscreen switch act once per
// physical press. Nothing is kept between calls, so the answer depends on the three arguments
// alone.
struct NamedKey {
    SDL_Keycode code;
    KeyKind kind;
};

constexpr NamedKey kEditingKeys[] = {
    {SDLK_RETURN, KeyKind::Enter},  {SDLK_KP_ENTER, KeyKind::Enter},
    {SDLK_ESCAPE, KeyKind::Escape}, {SDLK_BACKSPACE, KeyKind::Backspace},
    {SDLK_DELETE, KeyKind::Delete}, {SDLK_LEFT, KeyKind::Left},
    {SDLK_RIGHT, KeyKind::Right},   {SDLK_HOME, KeyKind::Home},
    {SDLK_END, KeyKind::End},
};

// The keypad's editing keys when Num Lock is off (with it on they type digits).
constexpr NamedKey kKeypadEditingKeys[] = {
    {SDLK_KP_4, KeyKind::Left}, {SDLK_KP_6, KeyKind::Right},       {SDLK_KP_7, KeyKind::Home},
    {SDLK_KP_1, KeyKind::End},  {SDLK_KP_PERIOD, KeyKind::Delete},
};

constexpr SDL_Keycode kKeypadDigitKeys[] = {SDLK_KP_0, SDLK_KP_2, SDLK_KP_3,
                                            SDLK_KP_5, SDLK_KP_8, SDLK_KP_9};

// Keys that type their character whatever the locks, or that are only held with others.
constexpr SDL_Keycode kSilentKeys[] = {
    SDLK_KP_DIVIDE, SDLK_KP_MULTIPLY, SDLK_KP_MINUS,     SDLK_KP_PLUS,    SDLK_LCTRL, SDLK_RCTRL,
    SDLK_LSHIFT,    SDLK_RSHIFT,      SDLK_LALT,         SDLK_RALT,       SDLK_LGUI,  SDLK_RGUI,
    SDLK_MODE,      SDLK_CAPSLOCK,    SDLK_NUMLOCKCLEAR, SDLK_SCROLLLOCK,
};

template <std::size_t N>
std::optional<KeyKind> find(const NamedKey (&table)[N], SDL_Keycode code) {
    for (const auto& row : table) {
        if (row.code == code) return row.kind;
    }
    return std::nullopt;
}

template <std::size_t N>
bool contains(const SDL_Keycode (&codes)[N], SDL_Keycode code) {
    for (const SDL_Keycode c : codes) {
        if (c == code) return true;
    }
    return false;
}

KeyPress deliver(Key key) {
    return {KeyPress::Meaning::Deliver, key};
}

}  // namespace

KeyPress meaningOfKeyDown(SDL_Keycode code, Uint16 modifiers, bool repeat) {
    const bool enter = code == SDLK_RETURN || code == SDLK_KP_ENTER;
    // Tested before the editing keys: both Enter codes are also in kEditingKeys, so Alt+Enter
    // would otherwise be delivered as a plain Enter.
    if (code == SDLK_F11 || (enter && (modifiers & KMOD_ALT))) {
        return repeat ? KeyPress{} : KeyPress{KeyPress::Meaning::ToggleFullscreen, {}};
    }
    if (code == SDLK_F12) return repeat ? KeyPress{} : deliver(Key::ofFunction(VoiceSwitch::kKey));
    if (const auto kind = find(kEditingKeys, code)) return deliver(Key::of(*kind));
    if (code >= SDLK_F1 && code <= SDLK_F10) {
        // SDL numbers these keycodes consecutively, so the offset gives the key's number: F3 is 1
        // + 2 = 3.
        return repeat ? KeyPress{} : deliver(Key::ofFunction(1 + (code - SDLK_F1)));
    }
    if (contains(kSilentKeys, code)) return {};
    const bool numLock = (modifiers & KMOD_NUM) != 0;
    if (const auto kind = find(kKeypadEditingKeys, code)) {
        return numLock ? KeyPress{} : deliver(Key::of(*kind));
    }
    // With Num Lock off these keys type nothing; their keycodes carry the scancode bit, so they
    // pass the next test and end as KeyKind::Other.
    if (contains(kKeypadDigitKeys, code) && numLock) return {};
    // Character keys (their keycode is the character) arrive again as typed text.
    if (code != SDLK_TAB && (code & SDLK_SCANCODE_MASK) == 0) return {};
    return repeat ? KeyPress{} : deliver(Key::of(KeyKind::Other));
}

}  // namespace dumo::platform

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/sdl_keys.h"

#include <gtest/gtest.h>

namespace dumo::platform {

namespace {

// Checks meaningOfKeyDown against a table: each row pairs a key code, its modifiers and the repeat
// flag with the KeyPress expected back. A result is either a key to deliver, the fullscreen switch
// or nothing, and the helpers here build those three. Rows are plain values passed straight to the
// function, so they need no window or event queue and do not depend on each other.
KeyPress delivered(Key key) {
    return {KeyPress::Meaning::Deliver, key};
}
// A default-built KeyPress stands for a press without meaning, so these rows also rest on its
// default member values.
const KeyPress kNothing{};
const KeyPress kFullscreen{KeyPress::Meaning::ToggleFullscreen, {}};
const KeyPress kVoice = delivered(Key::ofFunction(12));  // the host keeps it for the voice

}  // namespace

TEST(SdlKeys, KeyPressesMeanWhatTheProgramReads) {
    struct Case {
        SDL_Keycode code;
        Uint16 modifiers;
        bool repeat;
        KeyPress expected;
    };
    // Repeats split by key: a held Backspace is still delivered, while held F10, F12 and Alt+Enter
    // give nothing. Num Lock splits the keypad: 4 gives nothing with it on, Left with it off.
    const Case cases[] = {
        {SDLK_RETURN, KMOD_NONE, false, delivered(Key::of(KeyKind::Enter))},
        {SDLK_KP_ENTER, KMOD_NUM, false, delivered(Key::of(KeyKind::Enter))},
        {SDLK_BACKSPACE, KMOD_NONE, true, delivered(Key::of(KeyKind::Backspace))},  // held
        {SDLK_ESCAPE, KMOD_NONE, false, delivered(Key::of(KeyKind::Escape))},
        {SDLK_DELETE, KMOD_NONE, false, delivered(Key::of(KeyKind::Delete))},
        {SDLK_LEFT, KMOD_SHIFT, false, delivered(Key::of(KeyKind::Left))},
        {SDLK_END, KMOD_NONE, false, delivered(Key::of(KeyKind::End))},
        {SDLK_F1, KMOD_NONE, false, delivered(Key::ofFunction(1))},
        {SDLK_F10, KMOD_NONE, false, delivered(Key::ofFunction(10))},
        {SDLK_F10, KMOD_NONE, true, kNothing},  // a held function key acts once
        {SDLK_F11, KMOD_NONE, false, kFullscreen},
        {SDLK_RETURN, KMOD_LALT, false, kFullscreen},
        {SDLK_RETURN, KMOD_RALT, true, kNothing},
        {SDLK_F12, KMOD_NONE, false, kVoice},
        {SDLK_F12, KMOD_NONE, true, kNothing},  // held, it switches once
        {SDLK_UP, KMOD_NONE, false, delivered(Key::of(KeyKind::Other))},
        {SDLK_TAB, KMOD_NONE, false, delivered(Key::of(KeyKind::Other))},
        {SDLK_a, KMOD_NONE, false, kNothing},  // its character comes as typed text
        {SDLK_a, KMOD_CTRL, false, kNothing},
        {SDLK_SPACE, KMOD_NONE, false, kNothing},
        {0xE8, KMOD_NONE, false, kNothing},  // è on an Italian keyboard
        {SDLK_LSHIFT, KMOD_NONE, false, kNothing},
        {SDLK_CAPSLOCK, KMOD_NONE, false, kNothing},
        {SDLK_KP_4, KMOD_NUM, false, kNothing},  // types a 4
        {SDLK_KP_4, KMOD_NONE, false, delivered(Key::of(KeyKind::Left))},
        {SDLK_KP_PERIOD, KMOD_NONE, false, delivered(Key::of(KeyKind::Delete))},
        {SDLK_KP_8, KMOD_NONE, false, delivered(Key::of(KeyKind::Other))},
        {SDLK_KP_PLUS, KMOD_NONE, false, kNothing},
    };
    for (const auto& c : cases) {
        // EXPECT lets the remaining rows run after a mismatch; the message adds modifiers and
        // repeat because one key code fills several rows.
        EXPECT_EQ(meaningOfKeyDown(c.code, c.modifiers, c.repeat), c.expected)
            << SDL_GetKeyName(c.code) << " modifiers " << c.modifiers << " repeat " << c.repeat;
    }
}

}  // namespace dumo::platform

// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The codes by which the page hands its named keys to the program: the browser's name of
// the key, its code, and the key it is to the program. The page's key table is written
// from these at build time (web/key_table.cpp), so the two sides cannot disagree.
#pragma once

#include <string_view>

#include "platform/host.h"

namespace dumo::platform {

struct PageKey {
    std::string_view browserName;  // KeyboardEvent.key
    int code;
    KeyKind kind;
};

// Keys the window delivers as "some other key" come with kOtherKeyCode: they still answer
// "press a key". Tab is not among them: on the page it moves the focus, as on any page.
inline constexpr int kOtherKeyCode = 9;

inline constexpr PageKey kPageKeys[] = {
    {"Enter", 1, KeyKind::Enter},
    {"Escape", 2, KeyKind::Escape},
    {"Backspace", 3, KeyKind::Backspace},
    {"Delete", 4, KeyKind::Delete},
    {"ArrowLeft", 5, KeyKind::Left},
    {"ArrowRight", 6, KeyKind::Right},
    {"Home", 7, KeyKind::Home},
    {"End", 8, KeyKind::End},
    {"ArrowUp", kOtherKeyCode, KeyKind::Other},
    {"ArrowDown", kOtherKeyCode, KeyKind::Other},
    {"PageUp", kOtherKeyCode, KeyKind::Other},
    {"PageDown", kOtherKeyCode, KeyKind::Other},
    {"Insert", kOtherKeyCode, KeyKind::Other},
};

// Function key n comes as kFunctionKeyBase + n: F1 to F10, and F12 (the voice's switch,
// kept by the host).
inline constexpr int kFunctionKeyBase = 100;

}  // namespace dumo::platform

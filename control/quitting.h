// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quit confirmation, reached by a farewell word, by F10 and by F9.
#pragma once

#include <string>
#include <string_view>

#include "engine/session.h"

namespace dumo::control {

// Put into `message` before quitDialogue, it ends the program without a question.
inline constexpr std::string_view kEndAtOnce = "finis";

// With kEndAtOnce in `message` the program ends at once; otherwise the character asks and
// pleads, one plea for each yes, until the yeses have added up to the end. Returns only
// when the user stays, with `message` empty.
void quitDialogue(engine::Session& session);
// Plea number `plea` (0 to 10), with the user's name where the plea names the user.
std::string pleaText(int plea, const std::string& userName);

}  // namespace dumo::control

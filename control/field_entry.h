// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The prompted entry of the name and the age: the prompt followed by "? ", then one field
// typed up to Enter. Blanks before and after it are dropped and a comma ends the field; an entry
// that cannot be taken is refused with a notice and the prompt again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/session.h"

namespace dumo::control {

// The typed text as a text field: none when it holds a comma (more than one field).
std::optional<std::string> parseTextField(std::string_view typed);
// The typed text as one number (sign, digits, decimal point and fraction, exponent); an
// empty entry is 0. None when it is anything else.
std::optional<float> parseNumberField(std::string_view typed);

// Both entries start at the cursor and keep to rows 22 and 23 of the input area.
std::string enterTextField(engine::Session& session, std::string_view prompt);
float enterNumberField(engine::Session& session, std::string_view prompt);

}  // namespace dumo::control

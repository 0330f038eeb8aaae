// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help texts of F2, F3 and F4: plain text files read field by field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/session.h"

namespace dumo::control {

// The bytes of a help file as code page 437 text: a file that is valid UTF-8 and holds
// anything beyond ASCII is taken as UTF-8, any other as code page 437 already.
std::string decodeHelpText(std::string_view bytes);

struct HelpFields {
    std::vector<std::string> fields;  // the fields to show, one printed line each
    bool complete = false;            // edition B: the end line "fine" was reached
};

// Edition B reads the fields up to the field "fine"; edition A reads the first field only.
// A field skips its leading blanks; one that begins with a double quote runs to the next
// double quote, commas included; any other runs to the next comma or end of line.
HelpFields readHelpFields(std::string_view text, engine::Edition edition);

// Shows the named help file from the top of a cleared screen, then waits for a key. A
// file that is missing or has no end line gets a notice in big letters instead.
void showHelpFile(engine::Session& session, std::string_view name);

}  // namespace dumo::control

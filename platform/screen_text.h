// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's words as plain text, for a host that hands them to whoever cannot see the
// picture (a screen reader in the browser).
#pragma once

#include <span>
#include <string>

#include "platform/cp437.h"

namespace dumo::platform {

// One row of text cells (the bytes printed into them, 0 where none) as UTF-8 read by `set`:
// empty cells, control bytes and the pieces of boxes and shading become blanks, and the
// blanks at either end go.
std::string textRowWords(std::span<const unsigned char> row, CharacterSet set);

}  // namespace dumo::platform

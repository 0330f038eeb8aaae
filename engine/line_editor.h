// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The line editor behind every typed line: a prompt, then the text typed after it, kept
// inside the input area (scrolled sideways when longer than the area holds).
#pragma once

#include <string>
#include <string_view>

#include "engine/session.h"

namespace dumo::engine {

inline constexpr std::size_t kMaxLineLength = 255;

// Prints `prompt` at the cursor and edits a line after it until Enter. Returns the text
// and leaves the cursor at column 1 of the next row. Function keys pressed meanwhile are
// noted and served once the line is complete.
std::string readTextLine(Session& session, std::string_view prompt);

}  // namespace dumo::engine

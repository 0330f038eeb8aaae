// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The small operations every responder uses: the anti-repeat rule for the variant drawn,
// and the two echoes that cut from the user's message the piece a reply quotes back.
#pragma once

#include <string_view>

#include "engine/session.h"

namespace dumo::engine {

// Keeps a topic from getting the same variant twice in a row: lowers a repeated
// variantNumber by one, replaces a number below 1 by a fresh 0..2 and records the result
// for the turn's topic code.
void avoidRepeat(Session& session);
// variantNumber = integer part of (random x spread) + offset, then the anti-repeat rule.
void drawVariant(Session& session, int spread, int offset = 0);
// The end of `message` a reply echoes: whole words dropped from the front while it is
// longer than 14 characters and holds a blank. When a word was dropped, the echo's first
// character goes in upper case.
struct TailEcho {
    std::string_view text;
    bool capitalised = false;
};
TailEcho messageTail(std::string_view message);
// `message` without trailing blanks, whole words dropped from the front while it is longer
// than 7 characters and holds a blank: the last words a reply echoes, in upper case.
std::string_view lastWords(std::string_view message);

}  // namespace dumo::engine
